/*
 * Builds the repair shop that the service benchmarks read: products, repair jobs and their lines,
 * written in one write transaction the first time shop() is called. Sizes come from
 * TEKVO_BENCH_SERVICE_JOBS and TEKVO_BENCH_SERVICE_LINES. The naming helpers are shared with the
 * benchmarks so they can name the same job, customer or part that the generator wrote.
 */
#include "servicebenchshop.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"

#include <QDate>
#include <QSqlQuery>

namespace ServiceBench {

// Zero-padded to six digits, so jobNo(42) is SERV1000042 and text order follows job order up to
// 999,999.
QString jobNo(int i) {
    return QStringLiteral("SERV1%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString productCode(int i) {
    return QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString customerName(int i) {
    return QStringLiteral("ลูกค้า %1").arg(i, 5, 10, QLatin1Char('0'));
}

QString technicianName(int i) {
    return QStringLiteral("ช่าง %1").arg(i, 2, 10, QLatin1Char('0'));
}

Shop::Shop() {
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so those
    // cases and negative values fall back to the defaults below.
    jobs = qEnvironmentVariableIntValue("TEKVO_BENCH_SERVICE_JOBS");
    lines = qEnvironmentVariableIntValue("TEKVO_BENCH_SERVICE_LINES");
    if (jobs <= 0)
        jobs = 200000;
    if (lines <= 0)
        lines = 1000000;
    {
        const QSqlDatabase db = store.db();
        // The write lock is taken before the first insert, and the block ends the transaction
        // before settle() runs.
        Transaction tx(db, Transaction::Lock::WriteLockNow);
        QSqlQuery product(db);
        product.prepare(
            QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_total, pro_rorder, "
                           "pro_sprice, pro_unit) VALUES (?, ?, 1000, ?, 50, 'ชิ้น')"));
        for (int i = 0; i < Products; ++i) {
            product.addBindValue(productCode(i));
            product.addBindValue(QStringLiteral("อะไหล่ %1").arg(i));
            product.addBindValue((i % 10) * 100);
            product.exec();
        }
        QSqlQuery job(db);
        job.prepare(QStringLiteral(
            "INSERT INTO service (serv_no, serv_date, recv_date, eval_date, cust_no, cust_name, "
            "type, "
            "brand, model, ser_no1, status, damage, maker_name, maker_perc, for_maker, process, "
            "sum, "
            "total) VALUES (?, ?, ?, ?, '', ?, ?, 'ยี่ห้อ', 'รุ่น', ?, 'ปกติ', 'เปิดไม่ติด', ?, 10, 50, ?, "
            "500, 500)"));
        const QDate first(2023, 1, 1);
        const QString noDate = QStringLiteral("  /  /    ");
        for (int i = 1; i <= jobs; ++i) {
            // Spreads the jobs evenly over 1,000 days from 1 January 2023, in 64 bits so (i - 1) *
            // 1000 cannot overflow. With 200,000 jobs, job 200 falls on day 0 and job 200,000 on
            // day 999.
            const QDate taken = first.addDays(qint64(i - 1) * 1000 / jobs);
            // The last 6,000 jobs cycle through process 0, 1 and 2. Earlier jobs get 2, except
            // every 200th job, which gets 1. Only process 2 gets a return date.
            const int process = i > jobs - 6000 ? i % 3 : (i % 200 == 0 ? 1 : 2);
            job.addBindValue(jobNo(i));
            job.addBindValue(ThaiDateText(taken));
            job.addBindValue(process == 2 ? ThaiDateText(taken.addDays(3)) : noDate);
            job.addBindValue(ThaiDateText(taken.addDays(3)));
            job.addBindValue(customerName(int(qint64(i) * 7919 % 20000)));
            job.addBindValue(QStringLiteral("ประเภท %1").arg(i % 30));
            job.addBindValue(QStringLiteral("SN%1").arg(i));
            job.addBindValue(technicianName(i % 12));
            job.addBindValue(process);
            job.exec();
        }
        QSqlQuery line(db);
        line.prepare(QStringLiteral("INSERT INTO service1 (serv_no, qty, spr_no, descrip, u_name, "
                                    "p_peru, disc, sum, stk_post) VALUES (?, 1, ?, 'อะไหล่', 'ชิ้น', "
                                    "50, 0, 50, ?)"));
        for (int i = 0; i < lines; ++i) {
            // Every third line is a charge, with code 01 followed by i % 20 in two digits and
            // stk_post 0. The rest are parts posted with stk_post 1.
            const bool charge = i % 3 == 0;
            line.addBindValue(jobNo(1 + i % jobs));
            line.addBindValue(charge ? QStringLiteral("01%1").arg(i % 20, 2, 10, QLatin1Char('0'))
                                     : productCode(i % Products));
            line.addBindValue(charge ? 0 : 1);
            line.exec();
        }
        tx.commit();
    }
    store.settle();
}

Shop& shop() {
    // A function-local static, built on the first call and shared by every benchmark in the
    // process.
    static Shop s;
    return s;
}

} // namespace ServiceBench
