// The import of the old shop's tables: a million sale lines read from their table file and
// written into a fresh SQLite store in one transaction.
#include "benchstore.h"
#include "paradoxfixture.h"

#include "shopcore/oldtables/oldshopimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <paradox.h>

namespace {

qint64 linesWanted() {
    bool ok = false;
    const qint64 n = qEnvironmentVariableIntValue("TEKVO_BENCH_OPEN_LINES", &ok);
    return ok && n > 0 ? n : 1000000;
}

// The sale lines of the old program, every field of the layout filled as the till fills it.
const QTemporaryDir& oldShop() {
    static QTemporaryDir dir;
    static bool written = false;
    if (written)
        return dir;
    written = true;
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
    const qint64 lines = linesWanted();
    for (qint64 i = 0; i < lines; ++i) {
        const double qty = double(1 + i % 5);
        const double price = 10.25 + double(i % 100);
        t.add({i + 1, QByteArray("DOC21") + QByteArray::number(100000 + i / 10),
               QByteArray::number(8850000000000LL + i % 20000), names[i % 3], QVariant(),
               QVariant(), qty, unit, price, 0.0, QByteArray("01/02/2547"), 0.0, QByteArray("1"),
               qty * price, price, qint64(0), QVariant(), double(i % 2)});
    }
    t.close();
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
