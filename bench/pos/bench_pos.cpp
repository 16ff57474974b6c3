// Speed of the till through its workflow on SQLite, over a generated shop of
// TEKVO_BENCH_PRODUCTS products (100,000) and TEKVO_BENCH_OPEN_LINES open lines (1,000,000):
// from the scanner's Enter to the line added and the totals computed, and the save of a sale
// of 50 lines. Each has its twin in bare SQL on the same file and the same kind of connection
// (Bare...), so that the ratio is measured in one run.
#include "benchstore.h"
#include "enginefloor.h"
#include "shopdata.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <deque>
#include <memory>
#include <stdexcept>

namespace {

// Answers the save question as told; any message is a failure of the run.
class BenchPrompter : public Prompter {
public:
    void information(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text) override { return next(text) == Answer::Yes; }
    Answer askYesNoCancel(const QString& text) override { return next(text); }
    std::optional<QString> input(const QString&, const QString& prompt, const QString&) override {
        if (!typed.empty()) {
            const QString text = typed.front();
            typed.pop_front();
            return text;
        }
        messages << prompt;
        return std::nullopt;
    }
    std::deque<Answer> answers;
    std::deque<QString> typed; // what the input boxes are answered
    QStringList messages;

private:
    Answer next(const QString& text) {
        if (answers.empty()) {
            messages << text;
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
};

int products() {
    return int(BenchSize("PRODUCTS", 100000));
}

// The generated shop, with stock enough for every scan, a credit customer (a saved sale
// finishes at once) and no printing.
BenchStore& shop() {
    static BenchStore* store = [] {
        auto* s = BenchStore::kept();
        const qint64 openLines = BenchSize("OPEN_LINES", 1000000);
        ShopSize size;
        size.products = products();
        size.customers = 2000;
        size.linesPerDocument = 5;
        size.saleDocuments = int(openLines / 2 / size.linesPerDocument);
        size.purchaseDocuments = int(openLines * 4 / 10 / size.linesPerDocument);
        size.repairLines = int(openLines / 10);
        size.openShare = 1.0;
        GenerateShopData(s->db(), size);
        const QSqlDatabase db = s->db();
        runSql(db, QStringLiteral("UPDATE product SET pro_total = 100000000"), "bench");
        Records::updateSingle(db, QStringLiteral("Kelmsys"),
                              {{QStringLiteral("PREFIX1"), QStringLiteral("BPOS")},
                               {QStringLiteral("VIEW1"), QStringLiteral("2")},
                               {QStringLiteral("COM_PORT"), QStringLiteral("0")}},
                              "bench");
        Records::insert(db, QStringLiteral("Invoice"),
                        {{QStringLiteral("INV_NO"), QStringLiteral("BPOS1000000")}}, "bench");
        Records::updateSingle(db, QStringLiteral("Que"),
                              {{QStringLiteral("QUE_INV_N"), QStringLiteral("BPOS1000000")}},
                              "bench");
        Records::insert(db, QStringLiteral("Customer"),
                        {{QStringLiteral("CUST_NO"), QStringLiteral("ZZ001")},
                         {QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้าเครดิต")},
                         {QStringLiteral("CUST_CRE"), QStringLiteral("30 ว.")}},
                        "bench");
        return s;
    }();
    return *store;
}

struct Till {
    ProgramState program;
    BenchPrompter prompter;
    PosSale sale;
    QRandomGenerator random{11};

    Till() : sale(shop().alias(), 1, program, prompter) {
        program.loginName = QStringLiteral("bench");
        sale.activate();
        // The till's sales belong to the shift open at its station, opened as a cashier does.
        if (!sale.shift().current()) {
            prompter.typed.push_back(QStringLiteral("1000"));
            sale.shiftCommand(PosSale::ShiftCommand::Open);
        }
    }
    void startSale() {
        sale.setCustomerCodeText(QStringLiteral("ZZ001"));
        sale.enterCustomerCode();
    }
    void scan() {
        sale.setCodeText(GeneratedProductCode(random.bounded(products())));
        sale.enterProductCode();
    }
    bool failed(benchmark::State& state) {
        if (prompter.messages.isEmpty())
            return false;
        state.SkipWithError(prompter.messages.first().toStdString().c_str());
        return true;
    }
};

// The scanner's Enter: the product found, its stock on hand summed, the line priced and added,
// the totals computed again.
void BM_ScanToLineAndTotals(benchmark::State& state) {
    Till till;
    till.startSale();
    for (auto _ : state) {
        till.scan();
        // A sale of 50 lines is given up and a new one begun, outside the timing.
        if (till.sale.lines()->rowCount() == 50) {
            state.PauseTiming();
            till.prompter.answers.push_back(Prompter::Answer::No);
            till.sale.save();
            till.startSale();
            state.ResumeTiming();
        }
    }
    if (!till.failed(state) && till.sale.step() != PosSale::Step::SaleOpen)
        state.SkipWithError("the sale was not open");
    state.counters["products"] = products();
    state.counters["open_lines"] = double(BenchSize("OPEN_LINES", 1000000));
}
BENCHMARK(BM_ScanToLineAndTotals)->Unit(benchmark::kMillisecond);

// The floor of a scan: the statements the till's Enter on a code runs (the product with its
// stock on hand, its price), captured from 1,000 of the program's own scans of the codes its
// benchmark scans, each with its code written in, stepped through SQLite's C API one scan an
// iteration, every column read.
void BareScanToLineAndTotals(benchmark::State& state) {
    if (BenchStore::onPostgres()) {
        state.SkipWithError("the floor is SQLite's");
        return;
    }
    Till till;
    till.startSale();
    QList<QStringList> scans;
    for (int i = 0; i < 1000; ++i) {
        scans << CapturedStatements(
            till.sale.db(), [&] { till.scan(); }, Values::WrittenIn);
        if (till.sale.lines()->rowCount() == 50) {
            till.prompter.answers.push_back(Prompter::Answer::No);
            till.sale.save();
            till.startSale();
        }
    }
    RunFloorInTurn(state, shop().alias(), scans);
}
BENCHMARK(BareScanToLineAndTotals)->Unit(benchmark::kMillisecond);

// "+" and Yes on a sale of 50 lines: the number from the locked queue, header and lines
// written in one transaction.
void BM_SaveSaleOfFiftyLines(benchmark::State& state) {
    Till till;
    for (auto _ : state) {
        state.PauseTiming();
        till.startSale();
        for (int i = 0; i < 50; ++i)
            till.scan();
        const QString before = till.sale.currentNumber();
        till.prompter.answers.push_back(Prompter::Answer::Yes);
        state.ResumeTiming();
        till.sale.save();
        state.PauseTiming();
        if (till.failed(state))
            break;
        if (till.sale.currentNumber() == before) {
            state.SkipWithError("the sale was not saved");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveSaleOfFiftyLines)->Unit(benchmark::kMillisecond);

// The floor of the save: every statement the till's save of 50 lines runs (the queue locked,
// the series' highest number, the header with all its columns, the 50 lines, how it was paid,
// the queue written, one commit), each run captured from the program's own save with its values
// written in and stepped through SQLite's C API. Between saves the rows written are taken out
// again, outside the timing.
void BareSave50Lines(benchmark::State& state) {
    Till till;
    till.startSale();
    for (int i = 0; i < 50; ++i)
        till.scan();
    const QString before = till.sale.currentNumber();
    till.prompter.answers.push_back(Prompter::Answer::Yes);
    RunWriteFloor(state, shop().alias(), till.sale.db(), [&] {
        till.sale.save();
        if (till.sale.currentNumber() == before)
            throw std::runtime_error("the sale was not saved");
    });
}
BENCHMARK(BareSave50Lines)->Unit(benchmark::kMillisecond);

// The shift of the bench's till with SHIFT_SALES (2,000) sales of one line each, rung up and
// saved through the till, made once (with the sales the benchmarks before it saved).
qint64 shiftOfSales(Till& till) {
    static const qint64 sales = BenchSize("SHIFT_SALES", 2000);
    static bool made = false;
    if (!made) {
        for (qint64 i = 0; i < sales; ++i) {
            till.startSale();
            till.scan();
            till.prompter.answers.push_back(Prompter::Answer::Yes);
            till.sale.save();
        }
        made = true;
    }
    return till.sale.shift().current()->id;
}

// The Z report over a shift of 2,000 sales: the count's close button and Yes, the shift's
// figures summed from its payments, sales and cash moves, the report written under the next
// number of the station's series and the shift closed in one transaction. Between closes the
// same sales are moved into the next shift, outside the timing.
void BM_ShiftCloseZ(benchmark::State& state) {
    Till till;
    const qint64 first = shiftOfSales(till);
    const QSqlDatabase db = till.sale.db();
    qint64 shift = first;
    for (auto _ : state) {
        state.PauseTiming();
        till.sale.shiftCommand(PosSale::ShiftCommand::Count);
        till.sale.setCount(0, 1);
        till.prompter.answers.push_back(Prompter::Answer::Yes);
        state.ResumeTiming();
        till.sale.closeShift();
        state.PauseTiming();
        if (till.failed(state))
            break;
        if (till.sale.shift().current()) {
            state.SkipWithError("the shift was not closed");
            break;
        }
        till.prompter.typed.push_back(QStringLiteral("1000"));
        till.sale.shiftCommand(PosSale::ShiftCommand::Open);
        const qint64 next = till.sale.shift().current()->id;
        runSql(db, QStringLiteral("UPDATE salepay SET shift_id = :N WHERE shift_id = :S"),
               {{QStringLiteral("N"), next}, {QStringLiteral("S"), shift}}, "bench");
        shift = next;
        state.ResumeTiming();
    }
    state.counters["sales"] =
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM salepay WHERE shift_id = :S"),
               {{QStringLiteral("S"), shift}}, "bench")
            .toDouble();
}
BENCHMARK(BM_ShiftCloseZ)->Unit(benchmark::kMillisecond);

// The floor of the close: the engine's C API stepping every statement the close runs (the
// shift's figures by payment kind, their count, discounts, VAT and the cash moves, the Z
// report's number, the report written and the shift marked closed in one transaction),
// captured from the program's own close with its values written in. Between closes the report
// is taken out again and the shift reopened, outside the timing.
void BareShiftCloseZ(benchmark::State& state) {
    if (BenchStore::onPostgres()) {
        state.SkipWithError("the floor is SQLite's");
        return;
    }
    Till till;
    const qint64 shift = shiftOfSales(till);
    const QSqlDatabase db = till.sale.db();
    till.sale.shiftCommand(PosSale::ShiftCommand::Count);
    till.sale.setCount(0, 1);
    till.prompter.answers.push_back(Prompter::Answer::Yes);
    RunWriteFloor(
        state, shop().alias(), db,
        [&] {
            till.sale.closeShift();
            if (till.sale.shift().current())
                throw std::runtime_error("the shift was not closed");
        },
        [&] {
            runSql(db, QStringLiteral("UPDATE shift SET z_no = NULL WHERE shift_id = :S"),
                   {{QStringLiteral("S"), shift}}, "bench");
        });
}
BENCHMARK(BareShiftCloseZ)->Unit(benchmark::kMillisecond);

// Shops outgrow one machine through PostgreSQL: N till processes on one server, each ringing
// up sales of 20 lines back to back for TEKVO_BENCH_STATION_SECONDS (10) seconds. Sales per
// second, the save time's percentiles over every sale, and the check that nothing was lost or
// doubled and that the numbers run without a gap.
void StationsOnOneServer(benchmark::State& state) {
    if (!BenchStore::onPostgres()) {
        state.SkipWithError("several stations share a PostgreSQL server: set TEKVO_BENCH_PG");
        return;
    }
    const int stations = int(state.range(0));
    const qint64 seconds = BenchSize("STATION_SECONDS", 10);
    BenchStore& store = shop();
    QTemporaryDir dir;
    // The stations find the store as a shop's machines do, through their alias file.
    qputenv("TEKVO_ALIASES", dir.filePath(QStringLiteral("aliases.ini")).toUtf8());
    AliasEntry alias = store.alias();
    alias.name = Alias::DefaultName;
    if (!Alias::write(alias)) {
        state.SkipWithError("the alias file cannot be written");
        return;
    }
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/till_station");
    const qint64 before =
        scalar(store.db(), QStringLiteral("SELECT COUNT(*) FROM invoice"), {}, "bench")
            .toLongLong();
    QStringList numbers;
    QList<double> times;
    QStringList told;
    for (auto _ : state) {
        const QString go = dir.filePath(QStringLiteral("go"));
        QFile::remove(go);
        std::vector<std::unique_ptr<QProcess>> tills;
        for (int i = 0; i < stations; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(program, {QStringLiteral("T%1").arg(i), go, QString::number(seconds),
                               QStringLiteral("20"), QString::number(products())});
            tills.push_back(std::move(p));
        }
        // Every till open on the store before the first sale.
        for (auto& p : tills)
            while (!p->canReadLine() && p->state() == QProcess::Running)
                p->waitForReadyRead(60000);
        QFile(go).open(QIODevice::WriteOnly);
        for (auto& p : tills) {
            p->waitForFinished(int(seconds) * 1000 + 120000);
            const QStringList lines = QString::fromUtf8(p->readAllStandardOutput())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& line : lines) {
                const QStringList parts = line.split(QLatin1Char(' '));
                if (parts.value(0) == QLatin1String("saved") && parts.size() == 3) {
                    numbers << parts[1];
                    times << parts[2].toDouble();
                } else if (parts.value(0) == QLatin1String("told")) {
                    told << line;
                }
            }
        }
    }
    if (!told.isEmpty()) {
        state.SkipWithError(told.first().toStdString().c_str());
        return;
    }
    // Nothing lost, nothing doubled, no gap: every number a till was told is stored once, the
    // store holds no other new sale, and the numbers follow each other.
    const qint64 stored =
        scalar(store.db(), QStringLiteral("SELECT COUNT(*) FROM invoice"), {}, "bench")
            .toLongLong() -
        before;
    QStringList sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    const qint64 doubled =
        sorted.size() - (std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    qint64 gaps = 0;
    for (qsizetype i = 1; i < sorted.size() - doubled; ++i)
        if (sorted[i].right(6).toLongLong() != sorted[i - 1].right(6).toLongLong() + 1)
            ++gaps;
    std::sort(times.begin(), times.end());
    const auto percentile = [&](double p) {
        return times.isEmpty() ? 0.0 : times[qsizetype(p * double(times.size() - 1))];
    };
    state.counters["stations"] = stations;
    state.counters["sales"] = double(numbers.size());
    state.counters["sales_per_s"] = double(numbers.size()) / double(seconds * state.iterations());
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p95_ms"] = percentile(0.95);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["lost"] = double(numbers.size() - stored);
    state.counters["doubled"] = double(doubled);
    state.counters["gaps"] = double(gaps);
    if (stored != numbers.size() || doubled > 0 || gaps > 0)
        state.SkipWithError("sales lost, doubled or numbered with a gap");
}
BENCHMARK(StationsOnOneServer)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BenchStore::releaseAll();
    return 0;
}
