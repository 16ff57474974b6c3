/*
 * Times the repair-job window's two heaviest paths, each twice: once through ServiceStore and
 * StockOnHand, and once as prepared statements run directly on the same connection. Every variant
 * gets its data from shop(), which builds the generated repair shop on its first call, before any
 * timing loop starts. The open benchmarks move across many jobs. The save benchmarks keep writing
 * to the middle job and undo the new lines in untimed code, so each timed save starts from that
 * job as it was.
 */
#include "servicebenchshop.h"

#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/service/servicestore.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>

// Opening a repair job with its lines and their stock on hand, and saving a withdrawal of 20
// lines, each beside its bare-SQL twin, on the repair shop of servicebenchshop.h.
namespace {

using namespace ServiceBench;

void ServiceJobOpen(benchmark::State& state) {
    Shop& s = shop();
    ServiceStore store(s.store.db());
    int i = 0;
    for (auto _ : state) {
        // Steps through job numbers 7919 apart and wraps at the job count, so consecutive opens
        // land on unrelated jobs: with 200,000 jobs, iterations 0, 1 and 2 open jobs 1, 7920 and
        // 15839.
        const QString no = jobNo(1 + (i++ * 7919) % s.jobs);
        const auto job = store.load(no);
        double onHand = 0;
        for (const ServiceLine& l : store.linesOf(no))
            onHand += StockOnHand(s.store.db(), l.sprNo);
        benchmark::DoNotOptimize(job);
        benchmark::DoNotOptimize(onHand);
    }
}
BENCHMARK(ServiceJobOpen)->Unit(benchmark::kMillisecond);

// The same reads in bare SQL: the job, its lines, one on-hand statement per line.
void ServiceJobOpenBareSql(benchmark::State& state) {
    Shop& s = shop();
    const QSqlDatabase db = s.store.db();
    QSqlQuery job(db), lines(db), onHand(db);
    job.prepare(QStringLiteral("SELECT * FROM service WHERE serv_no = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM service1 WHERE serv_no = ? ORDER BY auto"));
    // Stock on hand of one code is the product's own total, plus order lines posted with stk_post
    // 2, minus invoice and repair lines posted with stk_post 1. coalesce turns the empty sum of a
    // code with no such lines into 0.
    onHand.prepare(QStringLiteral(
        "SELECT coalesce((SELECT sum(pro_total) FROM product WHERE pro_no = :CODE), 0)"
        " + coalesce((SELECT sum(pro_qty) FROM order1 WHERE pro_no = :CODE AND stk_post = 2), 0)"
        " - coalesce((SELECT sum(pro_qty) FROM invoice1 WHERE pro_no = :CODE AND stk_post = 1), 0)"
        " - coalesce((SELECT sum(qty) FROM service1 WHERE spr_no = :CODE AND stk_post = 1), 0)"));
    int i = 0;
    for (auto _ : state) {
        const QString no = jobNo(1 + (i++ * 7919) % s.jobs);
        job.addBindValue(no);
        job.exec();
        job.next();
        lines.addBindValue(no);
        lines.exec();
        double total = 0;
        while (lines.next()) {
            // The value at position 3 of each line row is bound as the part code, and one on-hand
            // statement runs for each line.
            onHand.bindValue(QStringLiteral(":CODE"), lines.value(3));
            onHand.exec();
            onHand.next();
            total += onHand.value(0).toDouble();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ServiceJobOpenBareSql)->Unit(benchmark::kMillisecond);

QList<ServiceLine> twentyLines() {
    QList<ServiceLine> out;
    for (int i = 0; i < 20; ++i) {
        ServiceLine l;
        l.qty = 1;
        l.sprNo = productCode(i * 13);
        l.descrip = QStringLiteral("อะไหล่");
        l.unit = QStringLiteral("ชิ้น");
        l.unitPrice = Money::fromInt(50);
        l.sum = Money::fromInt(50);
        l.stkPost = 1;
        out << l;
    }
    return out;
}

void ServiceWithdrawSave20(benchmark::State& state) {
    Shop& s = shop();
    ServiceStore store(s.store.db());
    // The middle job, for example SERV1100000 when there are 200,000 jobs.
    const QString no = jobNo(s.jobs / 2);
    // The job and its lines as the withdrawal read them when the work began.
    const auto atStart = [&] {
        return *ServiceStore::readGuarded(s.store.db(), QStringLiteral("Service"),
                                          QStringLiteral("Service1"), no);
    };
    QVariantMap readAtStart = atStart();
    for (auto _ : state) {
        // Built again on each pass because the clean-up below reads each line's autoId after the
        // save.
        QList<ServiceLine> added = twentyLines();
        store.saveWithdrawal(no, readAtStart, QStringLiteral("เปลี่ยนอะไหล่"), added, {});
        // Everything up to ResumeTiming is clean-up. The new lines' ids go to a second save with
        // nothing to add, and the snapshot is read again so the next timed save is given the job
        // as it now stands.
        state.PauseTiming();
        QList<qint64> ids;
        for (const ServiceLine& l : added)
            ids << *l.autoId;
        QList<ServiceLine> none;
        store.saveWithdrawal(no, atStart(), QString(), none, ids);
        readAtStart = atStart();
        state.ResumeTiming();
    }
}
BENCHMARK(ServiceWithdrawSave20)->Unit(benchmark::kMillisecond);

void ServiceWithdrawSave20BareSql(benchmark::State& state) {
    Shop& s = shop();
    const QSqlDatabase db = s.store.db();
    const QString no = jobNo(s.jobs / 2);
    QSqlQuery job(db), lines(db), memo(db), line(db);
    // The save reads the job and its lines again before it writes, as the program's does.
    job.prepare(QStringLiteral("SELECT * FROM service WHERE serv_no = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM service1 WHERE serv_no = ? ORDER BY auto"));
    memo.prepare(QStringLiteral("UPDATE service SET rem2 = ? WHERE serv_no = ?"));
    line.prepare(QStringLiteral("INSERT INTO service1 (serv_no, qty, spr_no, descrip, u_name, "
                                "p_peru, disc, sum, stk_post) VALUES (?, 1, ?, 'อะไหล่', 'ชิ้น', "
                                "50, 0, 50, 1)"));
    for (auto _ : state) {
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the reads and writes below run in
        // one transaction that holds the lock from the start.
        runSql(db, QStringLiteral("BEGIN IMMEDIATE"), "bench");
        // Each column of each row is read and the non-null ones are counted, so no part of either
        // read can be skipped.
        for (QSqlQuery* read : {&job, &lines}) {
            read->addBindValue(no);
            read->exec();
            int columns = 0;
            while (read->next())
                for (int c = 0; c < read->record().count(); ++c)
                    columns += read->value(c).isNull() ? 0 : 1;
            benchmark::DoNotOptimize(columns);
        }
        memo.addBindValue(QStringLiteral("เปลี่ยนอะไหล่"));
        memo.addBindValue(no);
        memo.exec();
        for (int i = 0; i < 20; ++i) {
            line.addBindValue(no);
            // Uses the same codes as twentyLines: P000000, P000013, and so on up to P000247.
            line.addBindValue(productCode(i * 13));
            line.exec();
        }
        runSql(db, QStringLiteral("COMMIT"), "bench");
        state.PauseTiming();
        // The generated lines carry the same description, so the auto bound limits the delete to
        // the 20 rows just inserted, which hold the highest auto values. With a largest auto of
        // 1,000,020, it removes autos 1,000,001 to 1,000,020.
        runSql(db,
               QStringLiteral("DELETE FROM service1 WHERE serv_no = :NO AND descrip = 'อะไหล่' "
                              "AND auto > (SELECT max(auto) - 20 FROM service1)"),
               {{QStringLiteral("NO"), no}}, "bench");
        state.ResumeTiming();
    }
}
BENCHMARK(ServiceWithdrawSave20BareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
