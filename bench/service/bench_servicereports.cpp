/*
 * Measures each repair-program report and history search as its rules compute it, beside a bare
 * twin that runs one prepared statement over the same rows. runRules times ReportRules::compute
 * with fixed parameters and records the row count of the last pass. bare prepares once, binds in
 * order, reads every column and sums one chosen column. Dates come in two forms: dd/mm/yyyy text
 * for the rules, and yyyymmdd text that the twins bind against the sortable expression from
 * dateIn.
 */
#include "servicebenchshop.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/service/jobreports.h"
#include "shopcore/service/servicecharges.h"
#include "shopcore/service/servicehistory.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

// Every report and history search of the repair program computed through its rules, as its
// window does, for March 2567 (about 6,200 jobs) on the repair shop of servicebenchshop.h; beside
// each, the same selection in bare SQL: one statement prepared once, its rows read by position
// and summed.
namespace {

using namespace ServiceBench;
using JobReport::Kind;

const QString From = QStringLiteral("01/03/2567");
const QString To = QStringLiteral("31/03/2567");
// The same month bounds as From and To, written year-month-day so they compare as text against the
// expression that dateIn builds.
const QString Begin = QStringLiteral("25670301");
const QString End = QStringLiteral("25670331");

ReportParameters march(QMap<QString, int> choices = {}, const QString& pick = {}) {
    ReportParameters p;
    p.from = From;
    p.to = To;
    p.choices = std::move(choices);
    p.pick = pick;
    return p;
}

// The counter keeps the row count of the last pass only; each pass computes the same report with
// the same parameters.
void runRules(benchmark::State& state, const ReportRules& rules, const ReportParameters& p) {
    const QSqlDatabase db = shop().store.db();
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto result = rules.compute(db, p, nullptr);
        rows = result->rows.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = double(rows);
}

void jobReport(benchmark::State& state, Kind kind, const ReportParameters& p) {
    runRules(state, JobReportRules(kind, QLatin1Char('2')), p);
}

// The bare twin: the statement prepared once, its binds given in order, every column of every
// row read and the amount column summed.
void bare(benchmark::State& state, const QString& sql, const QVariantList& binds, int amount) {
    const QSqlDatabase db = shop().store.db();
    QSqlQuery q(db);
    // A forward-only query lets the driver hand rows over one at a time instead of keeping them
    // for scrolling back.
    q.setForwardOnly(true);
    q.prepare(sql);
    qsizetype rows = 0;
    for (auto _ : state) {
        for (const QVariant& b : binds)
            q.addBindValue(b);
        q.exec();
        // Read once per pass after exec so the inner loop touches every column; amount is a
        // position in this record.
        const int columns = q.record().count();
        double sum = 0;
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            sum += q.value(amount).toDouble();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

// Positions count from 0: serv_no is 0, total is 13 and process is 14, so the twins below pass 13
// to sum total.
const QString JobColumns = QStringLiteral(
    "SELECT serv_no, serv_date, recv_date, eval_date, cust_name, type, brand, model, ser_no1, "
    "locate, maker_name, maker_perc, for_maker, total, process FROM service WHERE ");
// Only the column is wrapped; the two bounds follow as bound values, Begin and then End.
QString dateIn(const char* column) {
    return ReportPeriod::SortableDateSql(QString::fromLatin1(column)) +
           QStringLiteral(" BETWEEN ? AND ?");
}
// jobNo writes serv_no at a fixed width, so descending text order is descending job number.
const QString Newest = QStringLiteral(" ORDER BY serv_no DESC");

// A customer who brought something in during March (the job taken in on 05/03/2567).
QString marchCustomer() {
    // Uses the generator's formula for the customer of job 85250: 85250 × 7919 mod 20000 = 14750.
    // Because 7919 shares no factor with 20000, each name comes back every 20,000 jobs. With
    // 200,000 jobs that gap is 100 days, so a month holds at most one of this customer's jobs.
    return customerName(int(qint64(85250) * 7919 % 20000));
}

void ServiceReportIncome(benchmark::State& state) {
    // DateBy 0 pairs with a twin that filters on serv_date; DateBy 1 below pairs with one that
    // filters on recv_date.
    jobReport(state, Kind::Income, march({{JobReport::DateBy, 0}}));
}
BENCHMARK(ServiceReportIncome)->Unit(benchmark::kMillisecond);

void BareServiceReportIncome(benchmark::State& state) {
    bare(state, JobColumns + dateIn("serv_date") + Newest, {Begin, End}, 13);
}
BENCHMARK(BareServiceReportIncome)->Unit(benchmark::kMillisecond);

void ServiceReportIncomeByReturn(benchmark::State& state) {
    jobReport(state, Kind::Income, march({{JobReport::DateBy, 1}}));
}
BENCHMARK(ServiceReportIncomeByReturn)->Unit(benchmark::kMillisecond);

void BareServiceReportIncomeByReturn(benchmark::State& state) {
    bare(state, JobColumns + dateIn("recv_date") + Newest, {Begin, End}, 13);
}
BENCHMARK(BareServiceReportIncomeByReturn)->Unit(benchmark::kMillisecond);

void ServiceReportProgress(benchmark::State& state) {
    jobReport(state, Kind::Progress, march({{JobReport::State, 3}}));
}
BENCHMARK(ServiceReportProgress)->Unit(benchmark::kMillisecond);

void BareServiceReportProgress(benchmark::State& state) {
    // The three process values are the only ones the generator writes, so this condition keeps
    // every job and only the month bound narrows the rows.
    bare(state,
         JobColumns + QStringLiteral("(process = ? OR process = ? OR process = ?) AND ") +
             dateIn("serv_date") + Newest,
         {0, 1, 2, Begin, End}, 13);
}
BENCHMARK(BareServiceReportProgress)->Unit(benchmark::kMillisecond);

void ServiceReportNotHandedBack(benchmark::State& state) {
    // Takes no dates; the twin counts every job with process 1. With 200,000 jobs that is 970
    // (every 200th of the first 194,000) plus 2,000 (i % 3 == 1 among the last 6,000), 2,970 in
    // all.
    jobReport(state, Kind::NotHandedBack, {});
}
BENCHMARK(ServiceReportNotHandedBack)->Unit(benchmark::kMillisecond);

void BareServiceReportNotHandedBack(benchmark::State& state) {
    bare(state, JobColumns + QStringLiteral("process = 1") + Newest, {}, 13);
}
BENCHMARK(BareServiceReportNotHandedBack)->Unit(benchmark::kMillisecond);

void ServiceReportByCustomer(benchmark::State& state) {
    jobReport(state, Kind::ByCustomer, march({{JobReport::Show, 0}}));
}
BENCHMARK(ServiceReportByCustomer)->Unit(benchmark::kMillisecond);

void ServiceReportByCustomerOne(benchmark::State& state) {
    jobReport(state, Kind::ByCustomer, march({{JobReport::Show, 1}}, marchCustomer()));
}
BENCHMARK(ServiceReportByCustomerOne)->Unit(benchmark::kMillisecond);

void BareServiceReportByCustomerOne(benchmark::State& state) {
    bare(state, JobColumns + QStringLiteral("cust_name = ? AND ") + dateIn("serv_date") + Newest,
         {marchCustomer(), Begin, End}, 13);
}
BENCHMARK(BareServiceReportByCustomerOne)->Unit(benchmark::kMillisecond);

void ServiceReportByTechnician(benchmark::State& state) {
    jobReport(state, Kind::ByTechnician, march({{JobReport::Show, 0}}));
}
BENCHMARK(ServiceReportByTechnician)->Unit(benchmark::kMillisecond);

void ServiceReportByTechnicianOne(benchmark::State& state) {
    // The generator assigns technicianName(i % 12), so technician 05 holds every twelfth job.
    jobReport(state, Kind::ByTechnician, march({{JobReport::Show, 1}}, technicianName(5)));
}
BENCHMARK(ServiceReportByTechnicianOne)->Unit(benchmark::kMillisecond);

void BareServiceReportByTechnicianOne(benchmark::State& state) {
    bare(state, JobColumns + QStringLiteral("maker_name = ? AND ") + dateIn("serv_date") + Newest,
         {technicianName(5), Begin, End}, 13);
}
BENCHMARK(BareServiceReportByTechnicianOne)->Unit(benchmark::kMillisecond);

void ServiceReportByItemType(benchmark::State& state) {
    jobReport(state, Kind::ByItemType, march({{JobReport::Show, 0}}));
}
BENCHMARK(ServiceReportByItemType)->Unit(benchmark::kMillisecond);

void ServiceReportCharges(benchmark::State& state) {
    // Prefix 1 pairs with the twin's substr(l.spr_no, 1, 2) = '01'. The generated charge lines
    // have codes 0100 to 0119 and make up one line in three.
    runRules(state, ServiceChargesRules(), march({{ServiceCharges::Prefix, 1}}));
}
BENCHMARK(ServiceReportCharges)->Unit(benchmark::kMillisecond);

void BareServiceReportCharges(benchmark::State& state) {
    // Position 2 is l.sum, the amount that is summed.
    bare(state,
         QStringLiteral("SELECT l.spr_no, l.descrip, l.sum, s.serv_no, s.serv_date FROM service1 l,"
                        " service s WHERE s.serv_no = l.serv_no AND ") +
             dateIn("s.serv_date") +
             QStringLiteral(" AND substr(l.spr_no, 1, 2) = ? ORDER BY l.spr_no, l.auto"),
         {Begin, End, QStringLiteral("01")}, 2);
}
BENCHMARK(BareServiceReportCharges)->Unit(benchmark::kMillisecond);

void ServiceReportReorderPoint(benchmark::State& state) {
    // Called with empty parameters; its twin reads every product with no date bound.
    runRules(state, ReorderPointRules(ReorderPoint::Counting::repairShop()), {});
}
BENCHMARK(ServiceReportReorderPoint)->Unit(benchmark::kMillisecond);

// The three grouped sums and the products, matched in a hash by code.
void BareServiceReportReorderPoint(benchmark::State& state) {
    const QSqlDatabase db = shop().store.db();
    QSqlQuery bought(db), sold(db), withdrawn(db), products(db);
    bought.prepare(QStringLiteral(
        "SELECT pro_no, sum(pro_qty) FROM order1 WHERE stk_post = 2 GROUP BY pro_no"));
    sold.prepare(QStringLiteral(
        "SELECT pro_no, sum(pro_qty) FROM invoice1 WHERE stk_post = 1 GROUP BY pro_no"));
    withdrawn.prepare(
        QStringLiteral("SELECT spr_no, sum(qty) FROM service1 WHERE stk_post = 1 GROUP BY spr_no"));
    products.prepare(QStringLiteral(
        "SELECT pro_no, pro_name, pro_total, pro_rorder FROM product ORDER BY pro_no"));
    qsizetype rows = 0;
    for (auto _ : state) {
        // Net movement per code: bought adds, while sold and withdrawn subtract. open.value gives
        // 0 for codes that never moved, since they are absent from the hash.
        QHash<QString, double> open;
        for (QSqlQuery* q : {&bought, &sold, &withdrawn}) {
            q->exec();
            const double sign = q == &bought ? 1 : -1;
            while (q->next())
                open[q->value(0).toString()] += sign * q->value(1).toDouble();
        }
        products.exec();
        rows = 0;
        while (products.next()) {
            const double available =
                products.value(2).toDouble() + open.value(products.value(0).toString());
            // A product is listed when its available stock falls below pro_rorder. For example, a
            // generated product with pro_total 1000, 150 withdrawn and nothing bought or sold has
            // 850 available, and is listed only if its pro_rorder is 900.
            if (available < products.value(3).toDouble()) {
                benchmark::DoNotOptimize(products.value(1));
                ++rows;
            }
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BareServiceReportReorderPoint)->Unit(benchmark::kMillisecond);

// The search text goes in pick and no dates are set; the bare twins likewise have no date bound.
void history(benchmark::State& state, ServiceHistory::Kind kind, const QString& text) {
    ReportParameters p;
    p.pick = text;
    runRules(state, ServiceHistoryRules(kind), p);
}

const QString HistoryJobs = QStringLiteral(
    "SELECT serv_no, serv_date, cust_no, cust_name, ser_no1, recv_date, status, damage, rem "
    "FROM service WHERE ");

void ServiceHistorySerial(benchmark::State& state) {
    // The generator writes ser_no1 as SN followed by the job number, so this serial matches job
    // 123457 alone.
    history(state, ServiceHistory::Kind::Serial, QStringLiteral("SN123457"));
}
BENCHMARK(ServiceHistorySerial)->Unit(benchmark::kMillisecond);

void BareServiceHistorySerial(benchmark::State& state) {
    bare(state, HistoryJobs + QStringLiteral("ser_no1 = ? ORDER BY serv_no"),
         {QStringLiteral("SN123457")}, 0);
}
BENCHMARK(BareServiceHistorySerial)->Unit(benchmark::kMillisecond);

void ServiceHistoryCustomer(benchmark::State& state) {
    // Each customer number recurs every 20,000 jobs, so with 200,000 jobs this name has 10 jobs.
    history(state, ServiceHistory::Kind::Customer, customerName(4242));
}
BENCHMARK(ServiceHistoryCustomer)->Unit(benchmark::kMillisecond);

void BareServiceHistoryCustomer(benchmark::State& state) {
    bare(state, HistoryJobs + QStringLiteral("cust_name = ? ORDER BY serv_no"),
         {customerName(4242)}, 0);
}
BENCHMARK(BareServiceHistoryCustomer)->Unit(benchmark::kMillisecond);

void ServiceHistoryPart(benchmark::State& state) {
    history(state, ServiceHistory::Kind::Part, productCode(777));
}
BENCHMARK(ServiceHistoryPart)->Unit(benchmark::kMillisecond);

void BareServiceHistoryPart(benchmark::State& state) {
    // Position 2 is l.qty, the amount that is summed; rows come in job order, then line order.
    bare(state,
         QStringLiteral("SELECT l.spr_no, l.descrip, l.qty, l.u_name, l.p_peru, s.serv_no, "
                        "s.serv_date, l.auto FROM service1 l, service s WHERE s.serv_no = "
                        "l.serv_no AND l.spr_no = ? ORDER BY s.serv_no, l.auto"),
         {productCode(777)}, 2);
}
BENCHMARK(BareServiceHistoryPart)->Unit(benchmark::kMillisecond);

// A page of the list of every withdrawn line, half-way through.
void ServiceHistoryListPage(benchmark::State& state) {
    const QSqlDatabase db = shop().store.db();
    // Pages from the lines whose auto is above half the line count, 500,000 by default, 500 rows
    // at a time.
    const qint64 after = shop().lines / 2;
    for (auto _ : state) {
        const auto page = ServiceHistory::List(db, ServiceHistory::Kind::Part, after, 500);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(ServiceHistoryListPage)->Unit(benchmark::kMillisecond);

void BareServiceHistoryListPage(benchmark::State& state) {
    // Asks for 501 rows, one more than the page of 500 passed to List.
    bare(state,
         QStringLiteral("SELECT l.spr_no, l.descrip, l.qty, l.u_name, l.p_peru, s.serv_no, "
                        "s.serv_date, l.auto FROM service1 l, service s WHERE s.serv_no = "
                        "l.serv_no AND l.auto > ? ORDER BY l.auto LIMIT 501"),
         {shop().lines / 2}, 2);
}
BENCHMARK(BareServiceHistoryListPage)->Unit(benchmark::kMillisecond);

} // namespace
