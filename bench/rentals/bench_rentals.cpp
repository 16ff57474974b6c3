// Speed of the rental program's reads on SQLite, over a rental shop of TEKVO_BENCH_RENTAL_ITEMS
// items (50,000) and TEKVO_BENCH_RENTAL_LINES rental lines (1,000,000) of 20,000 customers,
// rented 1,500 a day from 1 January 2023: the lines a customer has out (the return mode's
// customer step), the grade quota and rental stock check of one item (each rent), every rental
// report of March 2024 as its window computes it, and a customer's history of a year. Each has
// its twin on the same file: the reports their floor, their own statements stepped through
// SQLite's C API; the counter's reads and the history the same reads in bare SQL.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/rentals/rentalhistory.h"
#include "shopcore/rentals/rentalreports.h"
#include "shopcore/rentals/rentalstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

// Customer codes run from M000000 to M019999. Customers is also the modulus the benchmarks cycle
// through.
constexpr int Customers = 20000;

int items() {
    return int(BenchSize("RENTAL_ITEMS", 50000));
}

// Seven-digit zero padding after "R": 42 gives "R0000042".
QString itemCode(int n) {
    return QStringLiteral("R%1").arg(n, 7, 10, QLatin1Char('0'));
}

// Six-digit zero padding after "M": 42 gives "M000042".
QString customerCode(int n) {
    return QStringLiteral("M%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Inserts rows through one prepared statement.
void fill(const QSqlDatabase& db, const QString& sql, int rows,
          const std::function<QVariantList(int)>& row) {
    // The statement is prepared once and bound by position for each row. A failed insert ends the
    // run through qFatal instead of leaving a partial shop.
    QSqlQuery q(db);
    q.prepare(sql);
    for (int i = 0; i < rows; ++i) {
        const QVariantList values = row(i);
        for (int v = 0; v < values.size(); ++v)
            q.bindValue(v, values.at(v));
        if (!q.exec())
            qFatal("bench_rentals: %s", qPrintable(q.lastError().text()));
    }
}

// Items with 4 copies bought each, customers of grades A to D, and rental lines: most
// returned (one in ten of them late, with a fine), one in twenty still out (finished or being
// entered).
BenchStore& shop() {
    // A function-local static, so the shop is built on the first call to shop() and shared by
    // every benchmark after it.
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        {
            const QSqlDatabase db = s->db();
            const int itemCount = items();
            const qint64 lineCount = BenchSize("RENTAL_LINES", 1000000);
            QRandomGenerator random(2547);
            // All four fills share one transaction, committed once at the end.
            Transaction tx(db);
            // Every item rents at 20, with earn 50 and fine 10, matching the literals on the
            // rental lines.
            fill(db,
                 QStringLiteral(
                     "INSERT INTO product_rent (pro_no, pro_name, pro_rprice, earn, fine) "
                     "VALUES (?, ?, ?, ?, ?)"),
                 itemCount, [](int i) {
                     return QVariantList{itemCode(i), QStringLiteral("ภาพยนตร์ เรื่องที่ %1").arg(i),
                                         20.0, 50.0, 10.0};
                 });
            // One purchase line of 4 copies per item, posted with stk_post 2; ten items share each
            // RBUY document.
            fill(db,
                 QStringLiteral("INSERT INTO order_rent1 (inv_no, pro_no, pro_qty, stk_post) "
                                "VALUES (?, ?, ?, 2)"),
                 itemCount, [](int i) {
                     return QVariantList{
                         QStringLiteral("RBUY3%1").arg(i / 10, 6, 10, QLatin1Char('0')),
                         itemCode(i), 4.0};
                 });
            // Grades cycle by index: customer 5 is 'B' and customer 8 is 'A'.
            fill(db,
                 QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_group) "
                                "VALUES (?, ?, ?)"),
                 Customers, [](int i) {
                     return QVariantList{customerCode(i), QStringLiteral("ลูกค้า %1").arg(i),
                                         QString(QChar(u'A' + i % 4))};
                 });
            const QDate first(2023, 1, 1);
            // v_media, qty, price, earn and f_ok are literals in the statement, so each row binds
            // 14 values in the order of the remaining placeholders.
            fill(db,
                 QStringLiteral("INSERT INTO v_rent (v_bill, v_code, v_media, r_bill, v_name, "
                                "m_code, d_borrow, d_limit, d_return, qty, price, earn, stk_post, "
                                "stk_ret, f_end, f_ok, fine_bath) "
                                "VALUES (?, ?, '5', ?, ?, ?, ?, ?, ?, 1, 20, 50, ?, ?, ?, '1', ?)"),
                 int(lineCount), [&](int i) {
                     // The date advances one day per 1,500 lines. A million lines span about 667
                     // days, from 1 January 2023 to late October 2024, so March 2024 lies well
                     // inside.
                     const QDate borrowed = first.addDays(i / 1500);
                     // One line in 20 stays out; one returned line in 10 is late. Out lines get
                     // status "0" one time in four, otherwise "1". Returned lines get "3" if late
                     // and "2" if on time.
                     const bool out = random.bounded(20) == 0;
                     const bool late = !out && random.bounded(10) == 0;
                     const QString status =
                         out ? (random.bounded(4) == 0 ? QStringLiteral("0") : QStringLiteral("1"))
                             : (late ? QStringLiteral("3") : QStringLiteral("2"));
                     const int item = int(random.bounded(itemCount));
                     // Three lines share a bill. Out lines have no return bill, a null return date
                     // and stk_post 1. Returned lines come back after 1 day, or after 3 if late.
                     // Only late lines carry the fine of 20.
                     return QVariantList{
                         QStringLiteral("RENT2%1").arg(i / 3, 6, 10, QLatin1Char('0')),
                         itemCode(item),
                         out ? QVariant() : QVariant(QStringLiteral("RETN2000001")),
                         QStringLiteral("ภาพยนตร์ เรื่องที่ %1").arg(item),
                         customerCode(int(random.bounded(Customers))),
                         borrowed,
                         borrowed.addDays(1),
                         out ? QVariant(QMetaType(QMetaType::QDate))
                             : QVariant(borrowed.addDays(late ? 3 : 1)),
                         out ? 1.0 : 0.0,
                         out ? QVariant() : QVariant(0.0),
                         status,
                         late ? QVariant(20.0) : QVariant(QMetaType(QMetaType::Double))};
                 });
            tx.commit();
        }
        s->settle();
        return s;
    }();
    return *store;
}

// --- a customer's lines out ------------------------------------------------------------------

void RentalCustomerLinesOut(benchmark::State& state) {
    // Each iteration asks for the next customer, so successive calls read different lines.
    RentalStore store(shop().db());
    int n = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const QList<RentalLine> out =
            store.lines(customerCode(n++ % Customers), RentalMode::Return);
        lines += out.size();
        benchmark::DoNotOptimize(out);
    }
    // The counter is the average number of lines returned per call.
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(RentalCustomerLinesOut)->Unit(benchmark::kMillisecond);

void RentalCustomerLinesOut_BareSql(benchmark::State& state) {
    QSqlQuery q(shop().db());
    // The bare twin reads only lines whose f_end is '1'.
    q.prepare(QStringLiteral("SELECT * FROM v_rent WHERE m_code = ? AND f_end = '1' "
                             "ORDER BY auto"));
    int n = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        q.addBindValue(customerCode(n++ % Customers));
        q.exec();
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(2));
            ++lines;
        }
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(RentalCustomerLinesOut_BareSql)->Unit(benchmark::kMillisecond);

// --- the grade quota and rental stock check of one item --------------------------------------

void RentalQuotaCheck(benchmark::State& state) {
    const QSqlDatabase db = shop().db();
    int n = 0;
    int passed = 0;
    for (auto _ : state) {
        // n advances the customer and the item together, pairing customer k with item k.
        const RentalCheck check =
            RentalQuotaCheck(db, customerCode(n % Customers), itemCode(n % items()), 1);
        // The counter is the fraction of checks that return Passed.
        passed += check == RentalCheck::Passed;
        ++n;
    }
    state.counters["passed"] = double(passed) / double(state.iterations());
}
BENCHMARK(RentalQuotaCheck)->Unit(benchmark::kMillisecond);

void RentalQuotaCheck_BareSql(benchmark::State& state) {
    const QSqlDatabase db = shop().db();
    QSqlQuery quota(db), out(db), bought(db);
    quota.prepare(QStringLiteral("SELECT g.other_unit FROM customer c JOIN v_grade g "
                                 "ON g.grade = c.cust_group WHERE c.cust_no = ?"));
    out.prepare(QStringLiteral("SELECT coalesce(sum(qty), 0) FROM v_rent "
                               "WHERE v_code = ? AND stk_post = 1"));
    bought.prepare(QStringLiteral("SELECT coalesce(sum(pro_qty), 0) FROM order_rent1 "
                                  "WHERE pro_no = ? AND stk_post = 2"));
    int n = 0;
    int passed = 0;
    for (auto _ : state) {
        const QString item = itemCode(n % items());
        out.addBindValue(item);
        out.exec();
        out.next();
        quota.addBindValue(customerCode(n % Customers));
        quota.exec();
        // A customer with no grade row gets a quota of 0. The item's units out are subtracted from
        // the grade's other_unit.
        const double left =
            (quota.next() ? quota.value(0).toDouble() : 0) - out.value(0).toDouble();
        // There must be room for one more unit, the quantity the twin passes as 1.
        bool ok = left - 1 >= 0;
        if (ok) {
            bought.addBindValue(item);
            bought.exec();
            bought.next();
            // Stock is the copies bought minus the units out: 4 bought with 2 out leaves 2, which
            // passes.
            ok = bought.value(0).toDouble() - out.value(0).toDouble() >= 1;
        }
        passed += ok;
        ++n;
    }
    state.counters["passed"] = double(passed) / double(state.iterations());
}
BENCHMARK(RentalQuotaCheck_BareSql)->Unit(benchmark::kMillisecond);

// --- the rental reports of a month and a customer's history of a year -----------------------

ReportParameters march2024(int kind = RentalReport::EveryKind) {
    ReportParameters p;
    // Dates in the Buddhist era; 2567 is 2024.
    p.from = QStringLiteral("01/03/2567");
    p.to = QStringLiteral("31/03/2567");
    // Every kind, order 0 and every grade: the broadest form of each report.
    p.choices = {{RentalReport::Kind, kind},
                 {RentalReport::Order, 0},
                 {RentalReport::Grade, RentalReport::EveryGrade}};
    return p;
}

void report(benchmark::State& state, const ReportRules& rules, const ReportParameters& p) {
    const QSqlDatabase db = shop().db();
    qsizetype rows = 0;
    for (auto _ : state) {
        // The rules compute the whole report in each iteration. The rows counter keeps the size of
        // the last result.
        const auto result = rules.compute(db, p, nullptr);
        rows = result->rows.size();
        benchmark::DoNotOptimize(result->totals);
    }
    state.counters["rows"] = double(rows);
}

// The floor of a report: the statements its rules run, captured from the program's connection
// with the values they ran with, stepped through SQLite's C API on the same file.
void floor(benchmark::State& state, const ReportRules& rules, const ReportParameters& p) {
    RunFloorOf(state, shop().alias(), shop().db(), [&] { rules.compute(shop().db(), p, nullptr); });
}

// Expands to two benchmarks per status list, the report and its floor: ItemsOut gives
// RentalReportItemsOut and RentalReportItemsOut_EngineFloor.
#define RENTAL_STATUS_LIST(Name, list)                                                             \
    void RentalReport##Name(benchmark::State& state) {                                             \
        report(state, RentalStatusListRules(RentalStatusList::list()), march2024());               \
    }                                                                                              \
    BENCHMARK(RentalReport##Name)->Unit(benchmark::kMillisecond);                                  \
    void RentalReport##Name##_EngineFloor(benchmark::State& state) {                               \
        floor(state, RentalStatusListRules(RentalStatusList::list()), march2024());                \
    }                                                                                              \
    BENCHMARK(RentalReport##Name##_EngineFloor)->Unit(benchmark::kMillisecond);

RENTAL_STATUS_LIST(ItemsOut, itemsOut)
RENTAL_STATUS_LIST(ReturnedOnTime, returnedOnTime)
RENTAL_STATUS_LIST(ReturnedLate, returnedLate)
RENTAL_STATUS_LIST(LostPaid, lostPaid)
RENTAL_STATUS_LIST(LostUnpaid, lostUnpaid)

ReportParameters mostPopularFirst() {
    ReportParameters p;
    // Only Order is set to 1; the dates keep ReportParameters' defaults.
    p.choices = {{RentalReport::Order, 1}};
    return p;
}

void RentalReportPopularity(benchmark::State& state) {
    report(state, RentalPopularityRules(), mostPopularFirst());
}
BENCHMARK(RentalReportPopularity)->Unit(benchmark::kMillisecond);

void RentalReportPopularity_EngineFloor(benchmark::State& state) {
    floor(state, RentalPopularityRules(), mostPopularFirst());
}
BENCHMARK(RentalReportPopularity_EngineFloor)->Unit(benchmark::kMillisecond);

void RentalReportCustomersByGrade(benchmark::State& state) {
    report(state, RentalMemberListRules(), march2024());
}
BENCHMARK(RentalReportCustomersByGrade)->Unit(benchmark::kMillisecond);

void RentalReportCustomersByGrade_EngineFloor(benchmark::State& state) {
    floor(state, RentalMemberListRules(), march2024());
}
BENCHMARK(RentalReportCustomersByGrade_EngineFloor)->Unit(benchmark::kMillisecond);

void RentalReportIncome(benchmark::State& state) {
    report(state, RentalIncomeRules(), march2024());
}
BENCHMARK(RentalReportIncome)->Unit(benchmark::kMillisecond);

void RentalReportIncome_EngineFloor(benchmark::State& state) {
    floor(state, RentalIncomeRules(), march2024());
}
BENCHMARK(RentalReportIncome_EngineFloor)->Unit(benchmark::kMillisecond);

void RentalHistoryOfAYear(benchmark::State& state) {
    const QSqlDatabase db = shop().db();
    int n = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const QString customer = customerCode(n++ % Customers);
        // Each iteration looks up a customer, then reads that customer's lines borrowed from June
        // 2023 to May 2024, ordered by borrow date, with 1 June 2024 as the last argument.
        const auto found = RentalHistory::FindCustomer(db, customer);
        const QList<QVariantMap> rows =
            RentalHistory::Lines(db, customer, QDate(2023, 6, 1), QDate(2024, 5, 31),
                                 RentalHistory::Order::Borrowed, QDate(2024, 6, 1));
        lines += rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(RentalHistoryOfAYear)->Unit(benchmark::kMillisecond);

void BareRentalHistoryOfAYear(benchmark::State& state) {
    QSqlQuery customer(shop().db());
    customer.prepare(QStringLiteral("SELECT cust_name, cust_add1, cust_add2, cust_add3, cust_tel, "
                                    "cust_fax FROM customer WHERE cust_no = ?"));
    QSqlQuery q(shop().db());
    // The same window in bare SQL, newest first. The ten columns are read for every row.
    q.prepare(QStringLiteral("SELECT v_bill, r_bill, v_name, qty, d_borrow, d_limit, d_return, "
                             "f_end, v_code, price FROM v_rent WHERE m_code = ? AND d_borrow "
                             "BETWEEN ? AND ? ORDER BY d_borrow DESC, auto DESC"));
    int n = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const QString code = customerCode(n++ % Customers);
        customer.addBindValue(code);
        customer.exec();
        if (customer.next())
            benchmark::DoNotOptimize(customer.value(0));
        q.addBindValue(code);
        q.addBindValue(QDate(2023, 6, 1));
        q.addBindValue(QDate(2024, 5, 31));
        q.exec();
        while (q.next()) {
            for (int c = 0; c < 10; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++lines;
        }
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(BareRentalHistoryOfAYear)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Called after Shutdown, once no benchmark still uses the store kept by shop().
    BenchStore::releaseAll();
    return 0;
}
