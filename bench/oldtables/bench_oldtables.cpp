// The import of the old shop's tables: a million sale lines read from their table file and
// written into a fresh SQLite store in one transaction.
#include "benchstore.h"
#include "enginefloor.h"
#include "paradoxfixture.h"

#include "shopcore/oldtables/oldshopimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <paradox.h>
#include <sqlite3.h>

#include <vector>

namespace {

qint64 linesWanted() {
    bool ok = false;
    const qint64 n = qEnvironmentVariableIntValue("TEKVO_BENCH_OPEN_LINES", &ok);
    return ok && n > 0 ? n : 1000000;
}

// The sale lines of the old program, every field of the layout filled as the till fills it.
void writeLines(const QTemporaryDir& dir, qint64 lines) {
    ParadoxFixture t(QDir(dir.path()).filePath(QStringLiteral("INVOICE1.DB")),
                     {{"AUTO", pxfAutoInc, 4},
                      {"INV_NO", pxfAlpha, 11},
                      {"PRO_NO", pxfAlpha, 15},
                      {"PRO_NAME", pxfAlpha, 50},
                      {"ATTRIB", pxfAlpha, 40},
                      {"ATTRIB2", pxfAlpha, 40},
                      {"PRO_QTY", pxfNumber, 8},
                      {"PRO_UNIT", pxfAlpha, 10},
                      {"UNIT_PRICE", pxfCurrency, 8},
                      {"EARN", pxfNumber, 8},
                      {"WARN_DATE", pxfAlpha, 10},
                      {"DISCOUNT", pxfNumber, 8},
                      {"V_STATUS", pxfAlpha, 1},
                      {"PRICE", pxfCurrency, 8},
                      {"S_PRICE", pxfCurrency, 8},
                      {"FG_BILL", pxfShort, 2},
                      {"P_BILL", pxfAlpha, 11},
                      {"STK_POST", pxfNumber, 8}});
    const QByteArray names[] = {cp874(QStringLiteral("น้ำปลาแท้ ตราปลาหมึก 700 มล.")),
                                cp874(QStringLiteral("ข้าวหอมมะลิ 5 กก.")),
                                cp874(QStringLiteral("กุ้งแห้งตัวใหญ่"))};
    const QByteArray unit = cp874(QStringLiteral("ชิ้น"));
    for (qint64 i = 0; i < lines; ++i) {
        const double qty = double(1 + i % 5);
        const double price = 10.25 + double(i % 100);
        t.add({i + 1, QByteArray("DOC21") + QByteArray::number(100000 + i / 10),
               QByteArray::number(8850000000000LL + i % 20000), names[i % 3], QVariant(),
               QVariant(), qty, unit, price, 0.0, QByteArray("01/02/2547"), 0.0, QByteArray("1"),
               qty * price, price, qint64(0), QVariant(), double(i % 2)});
    }
    t.close();
}

const QTemporaryDir& oldShop() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written)
        writeLines(dir, linesWanted());
    written = true;
    return dir;
}

void runImport(benchmark::State& state, bool dryRun) {
    const QString folder = oldShop().path();
    qint64 records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<BenchStore>();
        state.ResumeTiming();
        const auto report = OldShopImport::run(store->alias(), {folder, dryRun, false, {}});
        for (const auto& t : report.tables)
            records += t.written;
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = double(records) / double(state.iterations());
    state.counters["records_per_s"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsRate);
}

void ImportParadox(benchmark::State& state) {
    runImport(state, false);
}
BENCHMARK(ImportParadox)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The reading and checking alone (a dry run): what the writing adds is the rest.
void ImportParadoxReadOnly(benchmark::State& state) {
    runImport(state, true);
}
BENCHMARK(ImportParadoxReadOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The engine's own part of the import: the statements the import runs on its store, captured
// from the import of a few lines, stepped through the C API on a fresh store in one
// transaction, the insert prepared once and run for every line. Its values are the million
// lines as the import stored them, read back beforehand (the floor neither reads the table file
// nor converts a field: that is the program's work, which ImportParadoxReadOnly shows).
struct Cell {
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    qsizetype offset = 0;
    int bytes = 0;
};

struct StoredLines {
    QStringList statements; // in the order the import ran them
    int insert = -1;        // which of them is the insert
    int columns = 0;
    std::vector<Cell> cells; // row after row
    QByteArray texts;
};

const StoredLines& storedLines() {
    static StoredLines lines;
    if (lines.insert >= 0)
        return lines;
    QTemporaryDir few;
    writeLines(few, 3);
    BenchStore capturing;
    lines.statements = CapturedStatementsOfNewConnections([&] {
        OldShopImport::run(capturing.alias(), {few.path(), false, false, {}});
    });
    for (int i = 0; i < lines.statements.size(); ++i)
        if (lines.statements[i].startsWith(QLatin1String("INSERT INTO")))
            lines.insert = i;
    if (lines.insert < 0)
        throw std::runtime_error("the import ran no insert");

    BenchStore imported;
    OldShopImport::run(imported.alias(), {oldShop().path(), false, false, {}});
    const QString insert = lines.statements[lines.insert];
    const QString columns = insert.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    const QString table = insert.section(QLatin1Char(' '), 2, 2);
    SqliteFloor floor(imported.alias());
    sqlite3_stmt* read =
        floor.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table));
    lines.columns = sqlite3_column_count(read);
    while (sqlite3_step(read) == SQLITE_ROW)
        for (int c = 0; c < lines.columns; ++c) {
            Cell cell;
            cell.type = sqlite3_column_type(read, c);
            if (cell.type == SQLITE_INTEGER)
                cell.integer = sqlite3_column_int64(read, c);
            else if (cell.type == SQLITE_FLOAT)
                cell.real = sqlite3_column_double(read, c);
            else if (cell.type != SQLITE_NULL) {
                cell.offset = lines.texts.size();
                cell.bytes = sqlite3_column_bytes(read, c);
                lines.texts.append(reinterpret_cast<const char*>(sqlite3_column_blob(read, c)),
                                   cell.bytes);
            }
            lines.cells.push_back(cell);
        }
    return lines;
}

void ImportParadox_EngineFloor(benchmark::State& state) {
    const StoredLines& lines = storedLines();
    const qint64 rows = qint64(lines.cells.size()) / std::max(1, lines.columns);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<BenchStore>();
        auto floor = std::make_unique<SqliteFloor>(store->alias());
        state.ResumeTiming();
        // Each prepared when its turn comes, as the import does: an index is created again
        // only after it was dropped.
        for (int i = 0; i < lines.statements.size(); ++i) {
            sqlite3_stmt* q = floor->prepare(lines.statements[i]);
            if (i != lines.insert) {
                SqliteFloor::stepToTheEnd({q});
                continue;
            }
            const Cell* cell = lines.cells.data();
            for (qint64 r = 0; r < rows; ++r) {
                for (int c = 1; c <= lines.columns; ++c, ++cell) {
                    if (cell->type == SQLITE_INTEGER)
                        sqlite3_bind_int64(q, c, cell->integer);
                    else if (cell->type == SQLITE_FLOAT)
                        sqlite3_bind_double(q, c, cell->real);
                    else if (cell->type == SQLITE_NULL)
                        sqlite3_bind_null(q, c);
                    else
                        sqlite3_bind_text(q, c, lines.texts.constData() + cell->offset, cell->bytes,
                                          SQLITE_STATIC);
                }
                if (sqlite3_step(q) != SQLITE_DONE)
                    throw std::runtime_error(sqlite3_errmsg(floor->handle()));
                sqlite3_reset(q);
            }
        }
        state.PauseTiming();
        // The floor stored what the import stores.
        sqlite3_stmt* count = floor->prepare(
            QStringLiteral("SELECT COUNT(*) FROM %1")
                .arg(lines.statements[lines.insert].section(QLatin1Char(' '), 2, 2)));
        if (sqlite3_step(count) != SQLITE_ROW || sqlite3_column_int64(count, 0) != rows)
            state.SkipWithError("the floor stored another number of lines");
        floor.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = double(rows);
    state.counters["records_per_s"] =
        benchmark::Counter(double(rows) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ImportParadox_EngineFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
