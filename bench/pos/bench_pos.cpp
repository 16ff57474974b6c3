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
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <deque>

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

// The bare twin of a scan: one indexed point read of the product, prepared once, the fields
// the till uses read by position.
void BareProductPointRead(benchmark::State& state) {
    Connection c(shop().alias(), QStringLiteral("bare"));
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT pro_no, pro_name, pro_unit, f_vat, pro_bprice, pro_total, "
                             "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 FROM product "
                             "WHERE pro_no = ?"));
    QRandomGenerator random{11};
    for (auto _ : state) {
        q.bindValue(0, GeneratedProductCode(random.bounded(products())));
        if (!q.exec() || !q.next()) {
            state.SkipWithError("no product");
            break;
        }
        benchmark::DoNotOptimize(q.value(0).toString());
        benchmark::DoNotOptimize(q.value(6).toDouble());
    }
}
BENCHMARK(BareProductPointRead)->Unit(benchmark::kMillisecond);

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

// The bare twin of the save: in one transaction with the write lock taken, the queue and the
// series' highest number read, the header and 50 lines written with the fields the till
// writes, the queue written; every statement prepared once.
void BareSave50Lines(benchmark::State& state) {
    Connection c(shop().alias(), QStringLiteral("bare"));
    const QSqlDatabase db = c.db();
    QSqlQuery queue(db), highest(db), header(db), line(db), queued(db);
    for (QSqlQuery* q : {&queue, &highest, &header, &line, &queued})
        q->setForwardOnly(true);
    // Locked as the till's numbering locks it (PostgreSQL; SQLite holds the write lock).
    queue.prepare(QStringLiteral("SELECT que_inv_n FROM que") + Dialect::of(db).lockRows());
    highest.prepare(QStringLiteral("SELECT inv_no FROM invoice WHERE inv_no >= ? AND inv_no < ? "
                                   "AND substr(inv_no, 1, 5) = ? ORDER BY inv_no DESC LIMIT 1"));
    header.prepare(QStringLiteral(
        "INSERT INTO invoice (cust_cre, cust_name, cust_no, discount, due_date, fg_bill, fg_ok, "
        "inv_date, inv_no, inv_time, inv_type, p_bill, sale_name, sale_no, sum_total, tax, "
        "tax_rate, total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    line.prepare(QStringLiteral("INSERT INTO invoice1 (discount, earn, inv_no, p_bill, price, "
                                "pro_name, pro_no, pro_qty, stk_post, unit_price, v_status) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    queued.prepare(QStringLiteral("UPDATE que SET que_inv_n = ?"));
    QRandomGenerator random{13};
    static int n = 0; // numbers go on over the runs of the benchmark
    for (auto _ : state) {
        Transaction tx(db, Transaction::Lock::WriteLockNow);
        queue.exec();
        queue.next();
        queue.finish();
        for (const QString& v :
             {QStringLiteral("BARE1"), QStringLiteral("BARE2"), QStringLiteral("BARE1")})
            highest.addBindValue(v);
        highest.exec();
        highest.next();
        highest.finish();
        const QString number =
            QStringLiteral("BARE1") + QString::number(++n).rightJustified(6, QLatin1Char('0'));
        for (const QVariant& v :
             {QVariant(QStringLiteral("30 ว.")), QVariant(QStringLiteral("ลูกค้าเครดิต")),
              QVariant(QStringLiteral("ZZ001")), QVariant(0.0), QVariant(QStringLiteral("")),
              QVariant(0), QVariant(0), QVariant(QStringLiteral("12/12/2569")), QVariant(number),
              QVariant(QTime::currentTime()), QVariant(QStringLiteral("1")),
              QVariant(QStringLiteral("")), QVariant(QStringLiteral("")),
              QVariant(QStringLiteral("")), QVariant(1070.0), QVariant(70.0), QVariant(7.0),
              QVariant(1000.0)})
            header.addBindValue(v);
        if (!header.exec()) {
            state.SkipWithError(header.lastError().text().toStdString().c_str());
            break;
        }
        for (int i = 0; i < 50; ++i) {
            for (const QVariant& v :
                 {QVariant(0.0), QVariant(1.0), QVariant(number), QVariant(QStringLiteral("ชิ้น")),
                  QVariant(20.0), QVariant(QStringLiteral("สินค้าทดสอบ")),
                  QVariant(GeneratedProductCode(random.bounded(products()))), QVariant(1.0),
                  QVariant(1.0), QVariant(20.0), QVariant(QStringLiteral("1"))})
                line.addBindValue(v);
            line.exec();
        }
        queued.addBindValue(number);
        queued.exec();
        tx.commit();
    }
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

// The bare twin of the close: the engine's C API stepping the statements the close reads the
// shift's figures with (its sales by payment kind, their count, discounts, VAT and the cash
// moves), captured from the program with the shift's number written in. The close's two
// one-row writes are not in it.
void BareShiftCloseZ(benchmark::State& state) {
    if (BenchStore::onPostgres()) {
        state.SkipWithError("the floor is SQLite's");
        return;
    }
    Till till;
    shiftOfSales(till);
    const QSqlDatabase db = till.sale.db();
    const ShiftRecord shift = *till.sale.shift().current();
    const QStringList sql = CapturedStatements(
        db, [&] { ShiftStore(db).figures(shift); }, Values::WrittenIn);
    RunFloor(state, shop().alias(), sql);
}
BENCHMARK(BareShiftCloseZ)->Unit(benchmark::kMillisecond);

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
