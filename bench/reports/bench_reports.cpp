// The retail reports computed by their rules, as their windows run them, on a generated shop
// of 100,000 products and 200,000 documents with 1,000,000 lines (sales and purchases dated
// over the year 2547), on SQLite, or on PostgreSQL when TEKVO_BENCH_PG names a server. Each report
// beside the same work in bare SQL: one prepared query, its rows read and summed, on the same file
// in the same run. TEKVO_BENCH_PRODUCTS and TEKVO_BENCH_DOCUMENTS change the size.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/costandsales.h"
#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/taxreports.h"
#include "shopcore/reports/topproducts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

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

void ReportSalesTax(benchmark::State& state) {
    run(state, TaxReportRules(TaxReportKind::sales()), march2547());
}
BENCHMARK(ReportSalesTax)->Unit(benchmark::kMillisecond);

void ReportPurchaseTax(benchmark::State& state) {
    run(state, TaxReportRules(TaxReportKind::purchases()), march2547());
}
BENCHMARK(ReportPurchaseTax)->Unit(benchmark::kMillisecond);

// A month of both kinds, by document date.
void ReportSalesJournal(benchmark::State& state) {
    run(state, JournalRules(JournalKind::sales()), march2547());
}
BENCHMARK(ReportSalesJournal)->Unit(benchmark::kMillisecond);

void ReportPurchaseJournal(benchmark::State& state) {
    run(state, JournalRules(JournalKind::purchases()), march2547());
}
BENCHMARK(ReportPurchaseJournal)->Unit(benchmark::kMillisecond);

// The largest journal a shop asks for: every sale of the year, by due date.
void ReportSalesJournalYear(benchmark::State& state) {
    ReportParameters p = march2547();
    p.from = QStringLiteral("01/01/2547");
    p.to = QStringLiteral("31/12/2547");
    p.choices[Journal::GroupBy] = 1;
    run(state, JournalRules(JournalKind::sales()), p);
}
BENCHMARK(ReportSalesJournalYear)->Unit(benchmark::kMillisecond);

// Sales and commission of a month by delivery date, everyone, then one salesperson.
void ReportSalesBySalesperson(benchmark::State& state) {
    run(state, SalesBySalespersonRules(), march2547());
}
BENCHMARK(ReportSalesBySalesperson)->Unit(benchmark::kMillisecond);

void ReportSalesBySalespersonOne(benchmark::State& state) {
    ReportParameters p = march2547();
    p.choices = {{SalesBySalesperson::SelectBy, 0}, {SalesBySalesperson::Show, 1}};
    p.pick = scalar(store->db(), QStringLiteral("SELECT sale_name FROM sale WHERE sale_no = 'S02'"),
                    {}, "bench")
                 .toString();
    run(state, SalesBySalespersonRules(), p);
}
BENCHMARK(ReportSalesBySalespersonOne)->Unit(benchmark::kMillisecond);

void ReportIncomeExpenses(benchmark::State& state) {
    run(state, IncomeExpensesRules(), march2547());
}
BENCHMARK(ReportIncomeExpenses)->Unit(benchmark::kMillisecond);

void ReportSalespersonList(benchmark::State& state) {
    run(state, SalespersonListRules(), march2547());
}
BENCHMARK(ReportSalespersonList)->Unit(benchmark::kMillisecond);

void ReportBestSellers(benchmark::State& state) {
    run(state, TopProductsRules(TopProductsKind::sales()), march2547());
}
BENCHMARK(ReportBestSellers)->Unit(benchmark::kMillisecond);

void ReportMostBought(benchmark::State& state) {
    run(state, TopProductsRules(TopProductsKind::purchases()), march2547());
}
BENCHMARK(ReportMostBought)->Unit(benchmark::kMillisecond);

void ReportReorderPoint(benchmark::State& state) {
    run(state, ReorderPointRules(), march2547());
}
BENCHMARK(ReportReorderPoint)->Unit(benchmark::kMillisecond);

void ReportProductsSold(benchmark::State& state) {
    ReportParameters p = march2547();
    p.choices = {{ProductMovement::Side, 1}, {ProductMovement::Sort, 0}};
    run(state, ProductMovementRules(), p);
}
BENCHMARK(ReportProductsSold)->Unit(benchmark::kMillisecond);

void ReportCostAndSales(benchmark::State& state) {
    run(state, CostAndSalesRules(), march2547());
}
BENCHMARK(ReportCostAndSales)->Unit(benchmark::kMillisecond);

// The bare-SQL twins: the same selection read into doubles and summed.
void bare(benchmark::State& state, const QString& sql, const QVariantMap& binds, int amountColumn) {
    QSqlQuery q(store->db());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    for (auto _ : state) {
        q.exec();
        double sum = 0;
        qint64 rows = 0;
        while (q.next()) {
            QStringList texts;
            for (int c = 0; c < amountColumn; ++c)
                texts << q.value(c).toString();
            sum += q.value(amountColumn).toDouble();
            ++rows;
            benchmark::DoNotOptimize(texts);
        }
        benchmark::DoNotOptimize(sum);
        state.counters["rows"] = double(rows);
    }
}

void ReportSalesTax_BareSql(benchmark::State& state) {
    bare(state,
         QStringLiteral("SELECT inv_date, inv_no, cust_name, total, tax FROM invoice"
                        " WHERE substr(inv_date, 7, 4) = :y AND substr(inv_date, 4, 2) = :m"
                        " AND substr(inv_no, 5, 1) = '2' ORDER BY inv_no DESC"),
         {{QStringLiteral("y"), QStringLiteral("2547")},
          {QStringLiteral("m"), QStringLiteral("03")}},
         3);
}
BENCHMARK(ReportSalesTax_BareSql)->Unit(benchmark::kMillisecond);

void ReportSalesJournal_BareSql(benchmark::State& state) {
    const QString d = ReportPeriod::SortableDateSql(QStringLiteral("h.inv_date"));
    bare(state,
         QStringLiteral("SELECT h.inv_no, h.inv_date, h.due_date, h.cust_no, p.cust_name,"
                        " h.fg_ok, h.sum_total FROM invoice h"
                        " LEFT JOIN customer p ON p.cust_no = h.cust_no"
                        " WHERE substr(h.inv_no, 5, 1) BETWEEN '1' AND '2'"
                        " AND %1 BETWEEN :b AND :e ORDER BY %1 DESC, h.inv_no DESC")
             .arg(d),
         {{QStringLiteral("b"), QStringLiteral("25470301")},
          {QStringLiteral("e"), QStringLiteral("25470331")}},
         6);
}
BENCHMARK(ReportSalesJournal_BareSql)->Unit(benchmark::kMillisecond);

void ReportSalesBySalesperson_BareSql(benchmark::State& state) {
    const QString d = ReportPeriod::SortableDateSql(QStringLiteral("i.inv_date"));
    bare(state,
         QStringLiteral(
             "SELECT i.inv_no, i.inv_date, i.due_date, i.sale_name, i.cust_name, i.sale_no,"
             " s.sale_com, i.total, i.sum_total FROM invoice i"
             " LEFT OUTER JOIN sale s ON i.sale_no = s.sale_no"
             " WHERE (%1 BETWEEN :b AND :e) ORDER BY i.inv_no DESC")
             .arg(d),
         {{QStringLiteral("b"), QStringLiteral("25470301")},
          {QStringLiteral("e"), QStringLiteral("25470331")}},
         7);
}
BENCHMARK(ReportSalesBySalesperson_BareSql)->Unit(benchmark::kMillisecond);

void ReportIncomeExpenses_BareSql(benchmark::State& state) {
    const QString d = ReportPeriod::SortableDateSql(QStringLiteral("inv_date"));
    bare(state,
         QStringLiteral("SELECT inv_no, inv_date, sum_total FROM invoice WHERE %1 BETWEEN :b AND :e"
                        " UNION ALL SELECT inv_no, inv_date, sum_total FROM order0"
                        " WHERE %1 BETWEEN :b AND :e")
             .arg(d),
         {{QStringLiteral("b"), QStringLiteral("25470301")},
          {QStringLiteral("e"), QStringLiteral("25470331")}},
         2);
}
BENCHMARK(ReportIncomeExpenses_BareSql)->Unit(benchmark::kMillisecond);

void ReportPurchaseTax_BareSql(benchmark::State& state) {
    bare(state,
         QStringLiteral("SELECT inv_date, inv_no, cust_name, total, tax FROM order0"
                        " WHERE substr(inv_date, 7, 4) = :y AND substr(inv_date, 4, 2) = :m"
                        " AND substr(inv_no, 5, 1) = '4' ORDER BY inv_no DESC"),
         {{QStringLiteral("y"), QStringLiteral("2547")},
          {QStringLiteral("m"), QStringLiteral("03")}},
         3);
}
BENCHMARK(ReportPurchaseTax_BareSql)->Unit(benchmark::kMillisecond);

void ReportPurchaseJournal_BareSql(benchmark::State& state) {
    const QString d = ReportPeriod::SortableDateSql(QStringLiteral("h.inv_date"));
    bare(state,
         QStringLiteral("SELECT h.inv_no, h.inv_date, h.due_date, h.cust_no, p.cust_name,"
                        " h.fg_ok, h.sum_total FROM order0 h"
                        " LEFT JOIN supply p ON p.cust_no = h.cust_no"
                        " WHERE substr(h.inv_no, 5, 1) BETWEEN '3' AND '4'"
                        " AND %1 BETWEEN :b AND :e ORDER BY %1 DESC, h.inv_no DESC")
             .arg(d),
         {{QStringLiteral("b"), QStringLiteral("25470301")},
          {QStringLiteral("e"), QStringLiteral("25470331")}},
         6);
}
BENCHMARK(ReportPurchaseJournal_BareSql)->Unit(benchmark::kMillisecond);

void ReportSalespersonList_BareSql(benchmark::State& state) {
    bare(state,
         QStringLiteral(
             "SELECT sale_no, sale_name, sale_tel, sale_com FROM sale ORDER BY sale_name"),
         {}, 3);
}
BENCHMARK(ReportSalespersonList_BareSql)->Unit(benchmark::kMillisecond);

void ReportBestSellers_BareSql(benchmark::State& state) {
    bare(state,
         QStringLiteral("SELECT pro_no, pro_name, COUNT(*), SUM(pro_qty), SUM(price) FROM invoice1"
                        " GROUP BY pro_no, pro_name ORDER BY 4 DESC"),
         {}, 4);
}
BENCHMARK(ReportBestSellers_BareSql)->Unit(benchmark::kMillisecond);

void ReportMostBought_BareSql(benchmark::State& state) {
    bare(state,
         QStringLiteral("SELECT pro_no, pro_name, COUNT(*), SUM(pro_qty), SUM(price) FROM order1"
                        " GROUP BY pro_no, pro_name ORDER BY 4 DESC"),
         {}, 4);
}
BENCHMARK(ReportMostBought_BareSql)->Unit(benchmark::kMillisecond);

// The floor of a report: the statements its rules run, captured from the program's connection
// with the values they were run with, stepped through SQLite's C API on the same file, every
// column of every row read as the engine holds it.
void engineFloor(benchmark::State& state, const ReportRules& rules) {
    if (store->onPostgres()) {
        state.SkipWithError("the floor is SQLite's C API");
        return;
    }
    const QStringList sql = CapturedStatements(
        store->db(), [&] { rules.compute(store->db(), march2547(), nullptr); }, Values::WrittenIn);
    RunFloor(state, store->alias(), sql);
}

void ReportReorderPoint_BareSql(benchmark::State& state) {
    engineFloor(state, ReorderPointRules());
}
BENCHMARK(ReportReorderPoint_BareSql)->Unit(benchmark::kMillisecond);

void ReportProductsSold_BareSql(benchmark::State& state) {
    const QString d = ReportPeriod::SortableDateSql(QStringLiteral("h.inv_date"));
    bare(state,
         QStringLiteral("SELECT p.pro_no, p.pro_name, l.pro_qty, h.inv_no, h.inv_date, l.price"
                        " FROM invoice h CROSS JOIN invoice1 l CROSS JOIN product p"
                        " WHERE p.pro_no = l.pro_no"
                        " AND l.inv_no = h.inv_no AND substr(h.inv_no, 5, 1) IN ('1', '2')"
                        " AND %1 BETWEEN :b AND :e ORDER BY %1 DESC")
             .arg(d),
         {{QStringLiteral("b"), QStringLiteral("25470301")},
          {QStringLiteral("e"), QStringLiteral("25470331")}},
         5);
}
BENCHMARK(ReportProductsSold_BareSql)->Unit(benchmark::kMillisecond);

void ReportCostAndSales_BareSql(benchmark::State& state) {
    engineFloor(state, CostAndSalesRules());
}
BENCHMARK(ReportCostAndSales_BareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    generate();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
