// Speed of the document-entry screen through its workflow on SQLite, over a series of
// TEKVO_BENCH_DOCUMENTS documents (200,000) of kind 1: opening the screen on the last document,
// moving to the next or previous one with its party, lines and totals, and saving a document of
// 50 lines. Each has its twin in bare SQL on the same file, so that the ratio is measured in
// one run.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"
#include "silentprompter.h"

#include "shopcore/documents/entry/documententry.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

int products() {
    return int(BenchSize("PRODUCTS", 20000));
}

BenchStore& shop() {
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        ShopSize size;
        size.products = products();
        size.customers = 2000;
        // Sales alternate between kinds 1 and 2: twice the documents give the kind its series.
        size.saleDocuments = int(BenchSize("DOCUMENTS", 200000) * 2);
        size.purchaseDocuments = 1000;
        size.linesPerDocument = 3;
        size.repairLines = 0;
        size.openShare = 0.2;
        GenerateShopData(s->db(), size);
        const QSqlDatabase db = s->db();
        runSql(db, QStringLiteral("UPDATE product SET pro_total = 100000000"), "bench");
        Records::updateSingle(db, QStringLiteral("Kelmsys"),
                              {{QStringLiteral("PREFIX1"), QStringLiteral("SALE")},
                               {QStringLiteral("VIEW1"), QStringLiteral("2")},
                               {QStringLiteral("COM_PORT"), QStringLiteral("0")}},
                              "bench");
        return s;
    }();
    return *store;
}

ProgramState& clerk() {
    static ProgramState state = [] {
        ProgramState s;
        s.edition = QStringLiteral("Ortiga");
        s.accessLevel = 1;
        return s;
    }();
    return state;
}

void check(benchmark::State& state, const SilentPrompter& prompter) {
    if (!prompter.messages.isEmpty())
        state.SkipWithError(prompter.messages.join(QLatin1Char('|')).toStdString().c_str());
}

// --- opening the screen ----------------------------------------------------------------------

void EntryOpen(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    for (auto _ : state) {
        DocumentEntry entry(EntryProgram::Retail, s.alias(), 1, clerk(), prompter);
        entry.activate();
        benchmark::DoNotOptimize(entry.number());
    }
    check(state, prompter);
}
BENCHMARK(EntryOpen)->Unit(benchmark::kMillisecond);

// The same reads in bare SQL: a connection, the settings, the staff, the last number of the
// series, its header, lines and party.
void EntryOpen_BareSql(benchmark::State& state) {
    BenchStore& s = shop();
    for (auto _ : state) {
        Connection c(s.alias(), QStringLiteral("bare"));
        QSqlQuery q(c.db());
        q.exec(QStringLiteral("SELECT line5, view1, com_port, prefix1, prefix2, prefix3, prefix4 "
                              "FROM kelmsys"));
        q.next();
        q.exec(QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale"));
        q.next();
        q.exec(QStringLiteral("SELECT sale_no, sale_name FROM sale ORDER BY sale_no"));
        while (q.next()) {
        }
        q.exec(QStringLiteral("SELECT inv_no FROM invoice WHERE inv_no >= 'SALE1' AND inv_no < "
                              "'SALE2' ORDER BY inv_no DESC LIMIT 1"));
        q.next();
        const QString number = q.value(0).toString();
        QSqlQuery h(c.db());
        h.prepare(QStringLiteral("SELECT * FROM invoice WHERE inv_no = ?"));
        h.addBindValue(number);
        h.exec();
        h.next();
        const QString party = h.value(QStringLiteral("cust_no")).toString();
        QSqlQuery l(c.db());
        l.prepare(QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = ? ORDER BY auto"));
        l.addBindValue(number);
        l.exec();
        while (l.next()) {
        }
        QSqlQuery p(c.db());
        p.prepare(QStringLiteral("SELECT * FROM customer WHERE cust_no = ?"));
        p.addBindValue(party);
        p.exec();
        p.next();
        benchmark::DoNotOptimize(number);
    }
}
BENCHMARK(EntryOpen_BareSql)->Unit(benchmark::kMillisecond);

// --- moving through the series ---------------------------------------------------------------

void EntryMoveNext(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    DocumentEntry entry(EntryProgram::Retail, s.alias(), 1, clerk(), prompter);
    entry.activate();
    entry.first();
    for (auto _ : state) {
        const QString before = entry.number();
        entry.next();
        if (entry.number() == before) {
            state.PauseTiming();
            entry.first();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(entry.totals().amountDue);
    }
    check(state, prompter);
}
BENCHMARK(EntryMoveNext)->Unit(benchmark::kMillisecond);

void EntryMoveNext_BareSql(benchmark::State& state) {
    BenchStore& s = shop();
    const QSqlDatabase db = s.db();
    QSqlQuery next(db), header(db), lines(db), party(db);
    next.prepare(QStringLiteral("SELECT inv_no FROM invoice WHERE inv_no > ? AND inv_no < "
                                "'SALE2' ORDER BY inv_no LIMIT 1"));
    header.prepare(QStringLiteral("SELECT * FROM invoice WHERE inv_no = ?"));
    lines.prepare(QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = ? ORDER BY auto"));
    party.prepare(QStringLiteral("SELECT * FROM customer WHERE cust_no = ?"));
    QString number = QStringLiteral("SALE1");
    for (auto _ : state) {
        next.addBindValue(number);
        next.exec();
        if (!next.next()) {
            number = QStringLiteral("SALE1");
            continue;
        }
        number = next.value(0).toString();
        header.addBindValue(number);
        header.exec();
        header.next();
        lines.addBindValue(number);
        lines.exec();
        double total = 0;
        while (lines.next())
            total += lines.value(QStringLiteral("price")).toDouble();
        party.addBindValue(header.value(QStringLiteral("cust_no")));
        party.exec();
        party.next();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(EntryMoveNext_BareSql)->Unit(benchmark::kMillisecond);

// --- saving a document of 50 lines -----------------------------------------------------------

void EntrySave50Lines(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    DocumentEntry entry(EntryProgram::Retail, s.alias(), 1, clerk(), prompter);
    entry.activate();
    using P = DocumentEntry::LinePanel;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entry.add();
        entry.setPartyCodeText(QStringLiteral("00001"));
        entry.enterPartyCode();
        for (int i = 0; i < 50; ++i) {
            entry.addLine();
            entry.typeLineCode(GeneratedProductCode(n++ % products()));
            entry.enterLineCode();
            entry.setPanelText(&P::quantity, QStringLiteral("2"));
            entry.lineOk();
        }
        state.ResumeTiming();
        entry.save();
        if (entry.editing())
            state.SkipWithError("not saved");
    }
    check(state, prompter);
}
BENCHMARK(EntrySave50Lines)->Unit(benchmark::kMillisecond);

// The floor of the save: every statement the entry's save of 50 lines runs (the series'
// number, the header with all its columns, the lines, the queue, one commit), each run captured
// from the program's own save with its values written in and stepped through SQLite's C API.
// Between saves the rows written are taken out again, outside the timing.
void EntrySave50Lines_BareSql(benchmark::State& state) {
    BenchStore& s = shop();
    SilentPrompter prompter;
    DocumentEntry entry(EntryProgram::Retail, s.alias(), 1, clerk(), prompter);
    entry.activate();
    using P = DocumentEntry::LinePanel;
    entry.add();
    entry.setPartyCodeText(QStringLiteral("00001"));
    entry.enterPartyCode();
    for (int i = 0; i < 50; ++i) {
        entry.addLine();
        entry.typeLineCode(GeneratedProductCode(i % products()));
        entry.enterLineCode();
        entry.setPanelText(&P::quantity, QStringLiteral("2"));
        entry.lineOk();
    }
    RunWriteFloor(state, s.alias(), entry.db(), [&] {
        entry.save();
        if (entry.editing())
            throw std::runtime_error("not saved");
    });
    check(state, prompter);
}
BENCHMARK(EntrySave50Lines_BareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
