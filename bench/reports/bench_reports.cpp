// The retail reports computed by their rules, as their windows run them, on a generated shop
// of 100,000 products and 200,000 documents with 1,000,000 lines (sales and purchases dated
// over the year 2547), on SQLite, or on PostgreSQL when TEKVO_BENCH_PG names a server. Each report
// beside its floor on SQLite: its own statements stepped through the engine's C API on the same
// file in the same run. TEKVO_BENCH_PRODUCTS, TEKVO_BENCH_DOCUMENTS and TEKVO_BENCH_YEARS change
// the size.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/costandsales.h"
#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/taxreports.h"
#include "shopcore/reports/topproducts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

BenchStore* store = nullptr;

void generate() {
    store = BenchStore::kept();
    ShopSize size;
    size.products = int(BenchSize("PRODUCTS", 100000));
    // TEKVO_BENCH_DOCUMENTS a year, over TEKVO_BENCH_YEARS years up to 2547: a month's report
    // should take as long however many years the shop has kept.
    size.years = int(BenchSize("YEARS", 1));
    const int documents = int(BenchSize("DOCUMENTS", 200000) * size.years);
    size.saleDocuments = documents * 4 / 5;
    size.purchaseDocuments = documents - size.saleDocuments;
    size.linesPerDocument = 5;
    size.repairLines = 0;
    QElapsedTimer timer;
    timer.start();
    const qint64 lines = GenerateShopData(store->db(), size);
    store->settle();
    std::fprintf(stderr, "%s: %d products, %d documents, %lld lines generated in %.1f s\n",
                 store->onPostgres() ? "postgres" : "sqlite", size.products, documents, lines,
                 timer.elapsed() / 1000.0);
}

ReportParameters march2547() {
    ReportParameters p;
    p.month = QStringLiteral("03");
    p.year = QStringLiteral("2547");
    p.from = QStringLiteral("01/03/2547");
    p.to = QStringLiteral("31/03/2547");
    p.choices = {{Journal::GroupBy, 0}, {Journal::Type, 2}};
    return p;
}

void run(benchmark::State& state, const ReportRules& rules, const ReportParameters& p) {
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto result = rules.compute(store->db(), p, nullptr);
        rows = result->rows.size();
        benchmark::DoNotOptimize(result->totals);
    }
    state.counters["rows"] = double(rows);
}

// Each report as its window computes it, and beside it its floor (`..._EngineFloor`): the
// statements its rules run, captured from the program's connection with the values they ran
// with, stepped through SQLite's C API on the same file, every column of every row read.
struct ReportRun {
    const char* name;
    std::function<std::unique_ptr<ReportRules>()> rules;
    std::function<ReportParameters()> parameters;
};

template <typename Rules, typename... Args>
std::function<std::unique_ptr<ReportRules>()> make(Args... args) {
    return [=] { return std::make_unique<Rules>(args...); };
}

const ReportRun reports[] = {
    {"ReportSalesTax", make<TaxReportRules>(TaxReportKind::sales()), march2547},
    {"ReportPurchaseTax", make<TaxReportRules>(TaxReportKind::purchases()), march2547},
    // A month of both kinds, by document date.
    {"ReportSalesJournal", make<JournalRules>(JournalKind::sales()), march2547},
    {"ReportPurchaseJournal", make<JournalRules>(JournalKind::purchases()), march2547},
    // The month's sales by due date.
    {"ReportSalesJournalByDueDate", make<JournalRules>(JournalKind::sales()),
     [] {
         ReportParameters p = march2547();
         p.choices[Journal::GroupBy] = 1;
         return p;
     }},
    // The largest journal a shop asks for: every sale of the year, by due date.
    {"ReportSalesJournalYear", make<JournalRules>(JournalKind::sales()),
     [] {
         ReportParameters p = march2547();
         p.from = QStringLiteral("01/01/2547");
         p.to = QStringLiteral("31/12/2547");
         p.choices[Journal::GroupBy] = 1;
         return p;
     }},
    // Sales and commission of a month by delivery date, everyone, then one salesperson.
    {"ReportSalesBySalesperson", make<SalesBySalespersonRules>(), march2547},
    {"ReportSalesBySalespersonOne", make<SalesBySalespersonRules>(),
     [] {
         ReportParameters p = march2547();
         p.choices = {{SalesBySalesperson::SelectBy, 0}, {SalesBySalesperson::Show, 1}};
         p.pick =
             scalar(store->db(), QStringLiteral("SELECT sale_name FROM sale WHERE sale_no = 'S02'"),
                    {}, "bench")
                 .toString();
         return p;
     }},
    {"ReportIncomeExpenses", make<IncomeExpensesRules>(), march2547},
    {"ReportSalespersonList", make<SalespersonListRules>(), march2547},
    {"ReportBestSellers", make<TopProductsRules>(TopProductsKind::sales()), march2547},
    {"ReportMostBought", make<TopProductsRules>(TopProductsKind::purchases()), march2547},
    {"ReportReorderPoint", make<ReorderPointRules>(), march2547},
    {"ReportProductsSold", make<ProductMovementRules>(),
     [] {
         ReportParameters p = march2547();
         p.choices = {{ProductMovement::Side, 1}, {ProductMovement::Sort, 0}};
         return p;
     }},
    {"ReportCostAndSales", make<CostAndSalesRules>(), march2547},
};

void registerReports() {
    for (const ReportRun& report : reports) {
        benchmark::RegisterBenchmark(report.name, [&report](benchmark::State& state) {
            run(state, *report.rules(), report.parameters());
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((QByteArray(report.name) + "_EngineFloor").constData(),
                                     [&report](benchmark::State& state) {
                                         const auto rules = report.rules();
                                         const ReportParameters p = report.parameters();
                                         RunFloorOf(state, store->alias(), store->db(), [&] {
                                             rules->compute(store->db(), p, nullptr);
                                         });
                                     })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    generate();
    registerReports();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
