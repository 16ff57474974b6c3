// Speed of the document rules and stores on SQLite, over generated shop data. Sizes come
// from TEKVO_BENCH_OPEN_LINES, TEKVO_BENCH_DOCUMENTS and TEKVO_BENCH_PRODUCTS.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"
#include "silentprompter.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/documenttotals.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/documents/stockprocessing.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The series prefixes every numbering benchmark here hands to QueueSeries::ofKind, so kinds 1 and
// 2 are built from the same set.
const SeriesPrefixes Prefixes{{QStringLiteral("SALE"), QStringLiteral("VATS"),
                               QStringLiteral("BUYN"), QStringLiteral("BUYV")}};

// The product count, from BenchSize under PRODUCTS and 20000 when unset. The random codes drawn
// below stay under it, so it must match the count the stores were generated with.
int products() {
    return int(BenchSize("PRODUCTS", 20000));
}

// Open lines spread as a shop makes them: half sales, four tenths purchases, a tenth repairs.
ShopSize openLinesSize(qint64 openLines) {
    ShopSize s;
    s.products = products();
    s.linesPerDocument = 5;
    // Integer division on each share: for 1,000,000 open lines at 5 a document this gives 100,000
    // sale documents (500,000 lines), 80,000 purchase documents (400,000 lines) and 100,000 repair
    // lines.
    s.saleDocuments = int(openLines / 2 / s.linesPerDocument);
    s.purchaseDocuments = int(openLines * 4 / 10 / s.linesPerDocument);
    s.repairLines = int(openLines / 10);
    s.openShare = 1.0;
    return s;
}

BenchStore& openLinesStore() {
    // Built once, on the first benchmark that asks for it. It is kept so that the generated data
    // outlives each benchmark and is shared by every later one, and it is released only by
    // BenchStore::releaseAll in main.
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        GenerateShopData(s->db(), openLinesSize(BenchSize("OPEN_LINES", 1000000)));
        s->settle();
        return s;
    }();
    return *store;
}

// A series of TEKVO_BENCH_DOCUMENTS documents (sales alternate between kinds 1 and 2).
BenchStore& documentsStore() {
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        ShopSize size;
        size.products = products();
        // Twice the size, since sales alternate between two kinds: each kind's series ends up with
        // about DOCUMENTS documents, the figure the documents_in_series counter reports. For
        // 200,000 that is 400,000 sale documents.
        size.saleDocuments = int(BenchSize("DOCUMENTS", 200000) * 2);
        size.purchaseDocuments = 1000;
        size.linesPerDocument = 1;
        size.repairLines = 0;
        size.openShare = 0.2;
        GenerateShopData(s->db(), size);
        s->settle();
        return s;
    }();
    return *store;
}

void BM_StockOnHandOfOneProduct(benchmark::State& state) {
    BenchStore& store = openLinesStore();
    // A fixed seed, the same as in the bare floor below, so both time the same sequence of product
    // codes.
    QRandomGenerator random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StockOnHand(store.db(), GeneratedProductCode(random.bounded(products()))));
    // The configured size, recorded beside the time; it is not counted from the store.
    state.counters["open_lines"] = double(BenchSize("OPEN_LINES", 1000000));
}
BENCHMARK(BM_StockOnHandOfOneProduct)->Unit(benchmark::kMicrosecond);

// The floor: the program's own statement, captured from its connection, stepped through the
// engine's C API on the same file, reading the same column.
void BareStockOnHandOfOneProduct(benchmark::State& state) {
    BenchStore& store = openLinesStore();
    if (store.onPostgres()) {
        state.SkipWithError("the floor is SQLite's C API");
        return;
    }
    // One call on product 0, captured with the default Values::Marked, so the text keeps its
    // parameter marks and the loop below binds each code itself.
    const QStringList sql =
        CapturedStatements(store.db(), [&] { StockOnHand(store.db(), GeneratedProductCode(0)); });
    // The floor is only a fair comparison if StockOnHand is a single statement.
    if (sql.size() != 1) {
        state.SkipWithError("the program runs other statements than one");
        return;
    }
    SqliteFloor floor(store.alias());
    sqlite3_stmt* q = floor.prepare(sql.first());
    QRandomGenerator random(7);
    for (auto _ : state) {
        const QByteArray code = GeneratedProductCode(random.bounded(products())).toUtf8();
        // Every mark gets the same code. SQLITE_STATIC skips the copy, and `code` lives through
        // the step that reads it.
        for (int i = 1; i <= sqlite3_bind_parameter_count(q); ++i)
            sqlite3_bind_text(q, i, code.constData(), int(code.size()), SQLITE_STATIC);
        double total = 0;
        // Only the first column of the first row is read; when no row comes back, the total stays
        // 0.
        if (sqlite3_step(q) == SQLITE_ROW)
            total = sqlite3_column_double(q, 0);
        // The reset lets the next iteration's step run the statement from its start.
        sqlite3_reset(q);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BareStockOnHandOfOneProduct)->Unit(benchmark::kMicrosecond);

void BM_NextDocumentNumber(benchmark::State& state) {
    BenchStore& store = documentsStore();
    SilentPrompter prompter;
    // Preparing outside and taking inside a save's transaction, rolled back instead of
    // committed.
    for (auto _ : state) {
        // A fresh numbering object each iteration, so the timing includes its preparation. The
        // write lock is taken at once and nothing is committed, so every iteration takes its
        // number from the same series state.
        DocumentNumbering numbering(QueueSeries::ofKind(1, Prefixes));
        numbering.prepare(store.db(), prompter);
        Transaction tx(store.db(), Transaction::Lock::WriteLockNow);
        benchmark::DoNotOptimize(numbering.take(store.db()));
    }
    // Messages collected by the silent prompter are only looked at after timing; the first one
    // becomes the skip reason.
    if (!prompter.messages.isEmpty())
        state.SkipWithError(prompter.messages.first().toStdString().c_str());
    state.counters["documents_in_series"] = double(BenchSize("DOCUMENTS", 200000));
}
BENCHMARK(BM_NextDocumentNumber)->Unit(benchmark::kMicrosecond);

void BM_NextDocumentNumberFromQueue(benchmark::State& state) {
    BenchStore& store = documentsStore();
    // Before timing, que_inv_v in every que row is set to the highest inv_no whose first five
    // characters are 'VATS2', so that kind 2 finds in the queue a number the series already holds.
    runSql(store.db(),
           QStringLiteral("UPDATE que SET que_inv_v = (SELECT max(inv_no) FROM invoice WHERE "
                          "substr(inv_no, 1, 5) = 'VATS2')"),
           "bench");
    SilentPrompter prompter;
    // The rule's own cost: as inside a save, but rolled back instead of committed.
    for (auto _ : state) {
        DocumentNumbering numbering(QueueSeries::ofKind(2, Prefixes));
        numbering.prepare(store.db(), prompter);
        Transaction tx(store.db(), Transaction::Lock::WriteLockNow);
        benchmark::DoNotOptimize(numbering.take(store.db()));
    }
    if (!prompter.messages.isEmpty())
        state.SkipWithError(prompter.messages.first().toStdString().c_str());
}
BENCHMARK(BM_NextDocumentNumberFromQueue)->Unit(benchmark::kMicrosecond);

// A new 20-line document under a temporary number, with its line amounts and header totals worked
// out through the same LineAmount and EntryTotals rules.
Document twentyLines() {
    Document d;
    d.header.invNo = TemporaryNumber();
    d.header.invDate = QStringLiteral("15/06/2547");
    d.header.custNo = QStringLiteral("00012");
    d.header.custName = QStringLiteral("คุณสมชาย ใจดี");
    d.header.custCre = QStringLiteral("30 ว.");
    QList<LineAmountResult> amounts;
    for (int i = 0; i < 20; ++i) {
        DocumentLine l;
        l.invNo = d.header.invNo;
        // Codes 0, 97, …, 1843 (i × 97 for i up to 19), all under the default 20,000 products.
        l.proNo = GeneratedProductCode(i * 97);
        l.proName = QStringLiteral("น้ำดื่ม ตราช้าง ขนาดกลาง");
        // Quantities cycle 1, 2, 3, 4; the unit prices differ by one unit per line.
        l.proQty = 1 + i % 4;
        l.unitPrice = Money::fromUnits(125000 + i);
        const LineAmountResult a = LineAmount(l.proQty, *l.unitPrice, 5);
        l.price = a.price;
        l.discount = 5;
        l.stkPost = 1;
        amounts << a;
        d.lines << l;
    }
    // The header's net, tax, amount due and discount all come from the totals of the collected
    // line amounts.
    const EntryTotalsResult t = EntryTotals(amounts, 0, 1);
    d.header.total = t.net;
    d.header.tax = t.tax;
    d.header.sumTotal = t.amountDue;
    d.header.discount = t.lineDiscounts;
    return d;
}

void BM_SaveDocumentOf20Lines(benchmark::State& state) {
    BenchStore& store = documentsStore();
    SilentPrompter prompter;
    DocumentStore documents(store.db(), 1);
    for (auto _ : state) {
        DocumentNumbering numbering(QueueSeries::ofKind(1, Prefixes));
        numbering.prepare(store.db(), prompter);
        Document d = twentyLines();
        // A false result from saveNew is reported as no number, and the loop stops, since every
        // later save would go the same way.
        if (!documents.saveNew(d, numbering.provider())) {
            state.SkipWithError("no number");
            break;
        }
    }
}
BENCHMARK(BM_SaveDocumentOf20Lines)->Unit(benchmark::kMillisecond);

// The peak resident size in KiB, read from the VmHWM line of Linux's /proc/self/status. For
// "VmHWM:   123456 kB" the text after the label is trimmed to "123456 kB" and its first word gives
// 123456. It is 0 when the file or the line is missing.
qint64 peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// On Linux, writing "5" to clear_refs resets the peak resident size, so the peak read after
// processing covers the timed steps and not the data generation. Elsewhere nothing happens.
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Every product's stock on hand, from its balance and the grouped open movements.
QHash<QString, double> everyStockOnHand(const QSqlDatabase& db) {
    // The open movements are read once, and each product's on-hand figure is worked out from its
    // pro_total balance; the result is keyed by pro_no.
    const OpenMovements open = OpenMovements::read(db);
    QHash<QString, double> out;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT pro_no, pro_total FROM product"), "bench");
    while (q.next())
        out.insert(q.value(0).toString(),
                   open.onHand(q.value(0).toString(), q.value(1).toDouble()));
    return out;
}

// Both steps of the retail form over a store of N open lines (half sales, half purchases, a
// tenth more repair lines), generated afresh for each run: step 1 reads and adds up, step 2
// writes, each timed on its own. Sizes from TEKVO_BENCH_PROCESSING_LINES (a list; 100,000,
// 1,000,000 and 3,000,000), so that the growth with the open lines is seen in one run.
void BM_StockProcessingOfOpenLines(benchmark::State& state) {
    // The number of open lines, one of the arguments ProcessingSizes registers.
    const qint64 openLines = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<BenchStore>();
        ShopSize size = openLinesSize(openLines);
        // Sales and purchases each take half. For 100,000 lines that is 10,000 documents of each
        // at 5 lines, plus the 10,000 repair lines openLinesSize sets.
        size.saleDocuments = int(openLines / 2 / size.linesPerDocument);
        size.purchaseDocuments = size.saleDocuments;
        GenerateShopData(store->db(), size);
        store->settle();
        // A snapshot of every product's stock, taken before processing so it can be compared with
        // the one after.
        const QHash<QString, double> before = everyStockOnHand(store->db());
        SilentPrompter prompter;
        resetPeakResident();
        state.ResumeTiming();

        {
            QElapsedTimer step;
            step.start();
            StockProcessing flow(store->alias(), StockProcessingForm::retail(), prompter);
            flow.open();
            flow.runStep1();
            // restart() returns the milliseconds so far and starts again, so step2_s covers step 2
            // alone; dividing by 1000 gives seconds.
            state.counters["step1_s"] = double(step.restart()) / 1000;
            flow.runStep2();
            state.counters["step2_s"] = double(step.elapsed()) / 1000;
            state.counters["folded_lines"] =
                double(flow.incoming().size() + flow.outgoing().size());
        }

        state.PauseTiming();
        // KiB / 1024 gives MiB.
        state.counters["peak_rss_MiB"] = double(peakResidentKiB()) / 1024;
        if (!prompter.messages.isEmpty())
            state.SkipWithError(prompter.messages.first().toStdString().c_str());
        const QHash<QString, double> after = everyStockOnHand(store->db());
        // Processing must leave every product's stock as it was, within 1e-6. A product missing
        // afterwards reads as 0 and so counts as changed. Only the first difference is reported.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (std::abs(after.value(it.key()) - it.value()) > 1e-6) {
                state.SkipWithError("stock on hand changed by the processing");
                break;
            }
        // The store is destroyed while timing is paused, so its removal is not timed.
        store.reset();
        state.ResumeTiming();
    }
}

// Parses the comma list, skipping empty parts: " 100000, 1000000" registers 100000 and 1000000. A
// part that is not a number registers 0.
void ProcessingSizes(benchmark::internal::Benchmark* b) {
    const QString sizes = qEnvironmentVariable("TEKVO_BENCH_PROCESSING_LINES",
                                               QStringLiteral("100000,1000000,3000000"));
    for (const QString& n : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts))
        b->Arg(n.trimmed().toLongLong());
}
// One iteration per size, because each iteration generates its own store.
BENCHMARK(BM_StockProcessingOfOpenLines)
    ->Apply(ProcessingSizes)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(1) // a store generated per run: repeating the largest takes minutes
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the run with exit code 1 before any store is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark, because the kept stores' connections stay open until then.
    BenchStore::releaseAll();
    return 0;
}
