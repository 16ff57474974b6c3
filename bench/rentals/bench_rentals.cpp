// Speed of the rental counter's reads on SQLite, over a rental shop of TEKVO_BENCH_RENTAL_ITEMS
// items (50,000) and TEKVO_BENCH_RENTAL_LINES rental lines (1,000,000) of 20,000 customers:
// the lines a customer has out (the return mode's customer step), and the grade quota and
// rental stock check of one item (each rent). Each has its twin in bare SQL on the same file.
#include "benchstore.h"
#include "shopdata.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/rentals/rentalstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int Customers = 20000;

int items() {
    return int(BenchSize("RENTAL_ITEMS", 50000));
}

QString itemCode(int n) {
    return QStringLiteral("R%1").arg(n, 7, 10, QLatin1Char('0'));
}

QString customerCode(int n) {
    return QStringLiteral("M%1").arg(n, 6, 10, QLatin1Char('0'));
}

// Inserts rows through one prepared statement.
void fill(const QSqlDatabase& db, const QString& sql, int rows,
          const std::function<QVariantList(int)>& row) {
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
// returned, one in twenty still out (finished or being entered).
BenchStore& shop() {
    static BenchStore* store = [] {
        auto* s = new BenchStore;
        const QSqlDatabase db = s->db();
        const int itemCount = items();
        const qint64 lineCount = BenchSize("RENTAL_LINES", 1000000);
        QRandomGenerator random(2547);
        Transaction tx(db);
        fill(db,
             QStringLiteral("INSERT INTO product_rent (pro_no, pro_name, pro_rprice, earn, fine) "
                            "VALUES (?, ?, ?, ?, ?)"),
             itemCount, [](int i) {
                 return QVariantList{itemCode(i), QStringLiteral("ภาพยนตร์ เรื่องที่ %1").arg(i), 20.0,
                                     50.0, 10.0};
             });
        fill(db,
             QStringLiteral("INSERT INTO order_rent1 (inv_no, pro_no, pro_qty, stk_post) "
                            "VALUES (?, ?, ?, 2)"),
             itemCount, [](int i) {
                 return QVariantList{QStringLiteral("RBUY3%1").arg(i / 10, 6, 10, QLatin1Char('0')),
                                     itemCode(i), 4.0};
             });
        fill(db,
             QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_group) "
                            "VALUES (?, ?, ?)"),
             Customers, [](int i) {
                 return QVariantList{customerCode(i), QStringLiteral("ลูกค้า %1").arg(i),
                                     QString(QChar(u'A' + i % 4))};
             });
        const QDate first(2023, 1, 1);
        fill(
            db,
            QStringLiteral("INSERT INTO v_rent (v_bill, v_code, v_media, r_bill, v_name, "
                           "m_code, d_borrow, d_limit, d_return, qty, price, earn, stk_post, "
                           "stk_ret, f_end, f_ok) "
                           "VALUES (?, ?, '5', ?, 'ภาพยนตร์', ?, ?, ?, ?, 1, 20, 50, ?, ?, ?, '1')"),
            int(lineCount), [&](int i) {
                const QDate borrowed = first.addDays(i / 1500);
                const bool out = random.bounded(20) == 0;
                const QString status =
                    out ? (random.bounded(4) == 0 ? QStringLiteral("0") : QStringLiteral("1"))
                        : QStringLiteral("2");
                return QVariantList{QStringLiteral("RENT2%1").arg(i / 3, 6, 10, QLatin1Char('0')),
                                    itemCode(int(random.bounded(itemCount))),
                                    out ? QVariant() : QVariant(QStringLiteral("RETN2000001")),
                                    customerCode(int(random.bounded(Customers))),
                                    borrowed,
                                    borrowed.addDays(1),
                                    out ? QVariant(QMetaType(QMetaType::QDate))
                                        : QVariant(borrowed.addDays(1)),
                                    out ? 1.0 : 0.0,
                                    out ? QVariant() : QVariant(0.0),
                                    status};
            });
        tx.commit();
        runSql(db, QStringLiteral("ANALYZE"), "bench");
        return s;
    }();
    return *store;
}

// --- a customer's lines out ------------------------------------------------------------------

void RentalCustomerLinesOut(benchmark::State& state) {
    RentalStore store(shop().db());
    int n = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const QList<RentalLine> out =
            store.lines(customerCode(n++ % Customers), RentalMode::Return);
        lines += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(RentalCustomerLinesOut)->Unit(benchmark::kMillisecond);

void RentalCustomerLinesOut_BareSql(benchmark::State& state) {
    QSqlQuery q(shop().db());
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
        const RentalCheck check =
            RentalQuotaCheck(db, customerCode(n % Customers), itemCode(n % items()), 1);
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
        const double left =
            (quota.next() ? quota.value(0).toDouble() : 0) - out.value(0).toDouble();
        bool ok = left - 1 >= 0;
        if (ok) {
            bought.addBindValue(item);
            bought.exec();
            bought.next();
            ok = bought.value(0).toDouble() - out.value(0).toDouble() >= 1;
        }
        passed += ok;
        ++n;
    }
    state.counters["passed"] = double(passed) / double(state.iterations());
}
BENCHMARK(RentalQuotaCheck_BareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
