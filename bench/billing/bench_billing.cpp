// The billing window through its workflow on a generated shop of 200,000 sale documents
// (TEKVO_BENCH_DOCUMENTS) of 2,000 customers, due over 2547 and 2548, on SQLite: processing the
// keys of a month (every key of the month grouped, the first key's documents and payment
// record read) and moving from one key to the next. Each beside the same work in bare SQL: the
// prepared queries on the same file in the same run.
#include "benchstore.h"
#include "shopdata.h"
#include "silentprompter.h"

#include "shopcore/billing/billingnotes.h"
#include "shopcore/foundation/sql.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

// 2,000 products and 2,000 customers. The store is generated once, on first use, and kept for
// every benchmark in this file.
BenchStore& shop() {
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        ShopSize size;
        size.products = 2000;
        size.customers = 2000;
        size.saleDocuments = int(BenchSize("DOCUMENTS", 200000));
        size.purchaseDocuments = 1000;
        size.linesPerDocument = 1;
        size.repairLines = 0;
        GenerateShopData(s->db(), size);
        return s;
    }();
    return *store;
}

// The due-from value given to every BillingNotes here; the bare queries bound their range to the
// same month by hand.
const QString July = QStringLiteral("01/07/2547");

// Prompter messages, joined with '|', take priority as the skip reason. Failing that, a month with
// under 100 keys is skipped as too small to measure. The key count is recorded either way.
void check(benchmark::State& state, const SilentPrompter& prompter, const BillingFlow& flow) {
    if (!prompter.messages.isEmpty())
        state.SkipWithError(prompter.messages.join(QLatin1Char('|')).toStdString().c_str());
    else if (flow.keys().size() < 100)
        state.SkipWithError("too few keys in the month");
    state.counters["keys"] = double(flow.keys().size());
}

void BillingProcessMonth(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    BillingNotes notes(s.alias(), prompter);
    notes.setDueFrom(July);
    // The same notes object processes the month at every iteration.
    for (auto _ : state)
        notes.process();
    check(state, prompter, notes);
}
BENCHMARK(BillingProcessMonth)->Unit(benchmark::kMillisecond);

void BillingProcessMonth_BareSql(benchmark::State& state) {
    const QSqlDatabase db = shop().db();
    QSqlQuery keys(db);
    // Open (fg_ok = 0) invoices whose fifth number character is '1', with due_date rebuilt from
    // dd/mm/yyyy into yyyymmdd so that a text BETWEEN compares dates, grouped by key and customer.
    keys.prepare(QStringLiteral(
        "SELECT p_bill, cust_no, cust_name, COUNT(p_bill), SUM(sum_total) FROM invoice "
        "WHERE fg_ok = 0 AND substr(inv_no, 5, 1) = '1' AND (substr(due_date, 7, 4) || "
        "substr(due_date, 4, 2) || substr(due_date, 1, 2)) BETWEEN '25470701' AND '25470731' "
        "GROUP BY p_bill, cust_no, cust_name ORDER BY cust_name DESC, p_bill DESC"));
    QSqlQuery documents(db);
    documents.prepare(QStringLiteral(
        "SELECT inv_no, inv_date, due_date, sum_total, fg_ok FROM invoice WHERE p_bill = :k "
        "AND (substr(due_date, 7, 4) || substr(due_date, 4, 2) || substr(due_date, 1, 2)) "
        "BETWEEN '25470701' AND '25470731' AND coalesce(fg_bill, 0) <> 1 ORDER BY inv_no"));
    QSqlQuery record(db);
    record.prepare(QStringLiteral("SELECT m_price FROM pbill WHERE p_bill = :k"));
    for (auto _ : state) {
        keys.exec();
        double total = 0;
        QString first;
        // The first key in the cust_name DESC, p_bill DESC order is the one whose documents and
        // payment record are read. The sums go into total so the rows are really read.
        while (keys.next()) {
            if (first.isEmpty())
                first = keys.value(0).toString();
            total += keys.value(4).toDouble();
        }
        // When the month has no keys, an empty string is bound and no document matches.
        documents.bindValue(QStringLiteral(":k"), first);
        documents.exec();
        while (documents.next())
            total += documents.value(3).toDouble();
        record.bindValue(QStringLiteral(":k"), first);
        record.exec();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BillingProcessMonth_BareSql)->Unit(benchmark::kMillisecond);

void BillingSelectKey(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    BillingNotes notes(s.alias(), prompter);
    notes.setDueFrom(July);
    notes.process();
    const int count = int(notes.keys().size());
    int row = 0;
    for (auto _ : state) {
        // Cycles through the rows from row 1 onward. std::max keeps the modulo away from zero, so
        // with no keys row stays 0.
        row = (row + 1) % std::max(1, count);
        notes.selectKey(row);
    }
    check(state, prompter, notes);
}
BENCHMARK(BillingSelectKey)->Unit(benchmark::kMillisecond);

void BillingSelectKey_BareSql(benchmark::State& state) {
    const QSqlDatabase db = shop().db();
    QStringList keys;
    // The keys here are every distinct p_bill with '4707' in characters 2 to 5 and fg_ok = 0, a
    // different selection from the grouped keys query.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT DISTINCT p_bill FROM invoice WHERE "
                                        "substr(p_bill, 2, 4) = '4707' AND fg_ok = 0"),
                         "bench");
    while (q.next())
        keys << q.value(0).toString();
    QSqlQuery documents(db);
    documents.prepare(QStringLiteral(
        "SELECT inv_no, inv_date, due_date, sum_total, fg_ok FROM invoice WHERE p_bill = :k "
        "AND (substr(due_date, 7, 4) || substr(due_date, 4, 2) || substr(due_date, 1, 2)) "
        "BETWEEN '25470701' AND '25470731' AND coalesce(fg_bill, 0) <> 1 ORDER BY inv_no"));
    QSqlQuery record(db);
    record.prepare(QStringLiteral("SELECT m_price FROM pbill WHERE p_bill = :k"));
    int row = 0;
    for (auto _ : state) {
        // With an empty list, keys.value(row) gives an empty string, so the queries still run and
        // match nothing.
        row = (row + 1) % std::max<int>(1, int(keys.size()));
        documents.bindValue(QStringLiteral(":k"), keys.value(row));
        documents.exec();
        double total = 0;
        while (documents.next())
            total += documents.value(3).toDouble();
        record.bindValue(QStringLiteral(":k"), keys.value(row));
        record.exec();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BillingSelectKey_BareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
