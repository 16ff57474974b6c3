// Goods taken back at the till: the return screen's workflow, the refund by the way the sale
// was paid, the exchange, the shift's figures with a return, the note on the roll, and the
// screen driven by keys from the till.
#include "posfixture.h"
#include "ptypair.h"
#include "scriptedprompter.h"
#include "tillsale.h"

#include "shopcore/documents/returnstore.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "tests/support/layoutoverlap.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Callers pass only well-formed literals, because the optional returned by Money::parse is
// dereferenced without a check.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// The text of a sale's itemised slip, row by row, a row's texts joined by blanks.
QString slipText(const QSqlDatabase& db, const QString& number, const PosPayment& paid) {
    // An unknown number yields empty text, so every later contains() check on it fails instead of
    // crashing.
    const auto doc = PrintDocumentStore(db).load(number);
    if (!doc)
        return {};
    // The slip is laid out with the sale's payment, so the received and change lines appear.
    // Overlapping items fail the test, but the text is still returned for the other checks.
    const LaidOutReport slip = layoutReport(tPos_Slip4().report({*doc, {}, paid}));
    EXPECT_EQ(LayoutOverlap::problemsOf(slip), "");
    // Items are keyed by their top edge in tenths of a unit, so texts printed on one line share a
    // row. QMap iterates its keys in ascending order, which puts the rows top to bottom.
    QMap<int, QStringList> rows;
    for (const LaidOutPage& page : slip.pages)
        for (const PageItem& i : page.items)
            if (!i.text.isEmpty())
                rows[qRound(i.rect.top() * 10)] << i.text;
    QString text;
    for (const QStringList& row : rows)
        text += row.join(QLatin1Char(' ')) + QLatin1Char('\n');
    return text;
}

class TillReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every product starts with 1000 in stock, so no sale or return in these tests runs short.
        PosShop::seed(t.db());
        runSql(t.db(), QStringLiteral("UPDATE product SET pro_total = 1000"), "test");
        PosShop::setting(t.db(), "PP_ID", QStringLiteral("0812345678"));
        // COM1 is pointed at one end of a pseudo-terminal pair so the test can read what the till
        // sends to the drawer port. Without the pair none of the drawer checks can run.
        ASSERT_TRUE(com1.ready()) << "socat could not make a pseudo-terminal pair";
        PosShop::setting(t.db(), "COM_PORT", QStringLiteral("1"));
        alias = t.alias();
        alias.com1 = com1.drawerEnd();
    }

    // 2 × 8850001 (10.00) and 1 × 8850003 (45.50) for the customer, paid as `pay` says and
    // finished without a slip; the sale's number.
    QString sale(PosTill& till, const QString& customer, const std::function<void()>& pay) {
        // The tests' totals, 2 × 10.00 + 45.50 = 65.50, show that the quantity applies only to the
        // next scan.
        till.customer(customer);
        till.quantity(QStringLiteral("2"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        till.prompter().yes();
        // For customer 00020 the save also asks about printing, and that question is answered no
        // here.
        if (customer == QLatin1String("00020"))
            till.prompter().no(); // no print
        till->save();
        const QString number = till->currentNumber();
        // A null pay leaves the sale on account, and finish is not called.
        if (pay) {
            pay();
            till.prompter().no(); // no print
            till->finish();
        }
        // Leftover scripted answers and whatever this sale sent to the drawer port are drained, so
        // the caller's checks see only what follows.
        till.prompter().clear();
        com1.received(50);
        return number;
    }

    // The return screen's workflow on the sale: the line of `row`, `quantity` of it, and the
    // reason; the cursor in the reason field.
    TillReturn* chosen(PosTill& till, const QString& number, int row, const char* quantity,
                       const QString& reason) {
        TillReturn* r = till->openReturn();
        EXPECT_TRUE(r);
        r->setNumberText(number);
        r->enterNumber();
        r->chooseLine(row);
        r->setQuantityText(QString::fromLatin1(quantity));
        r->enterQuantity();
        // toReason moves on only once a quantity has been accepted. A refused quantity therefore
        // shows up here as the wrong focus.
        r->toReason();
        EXPECT_EQ(r->focus(), TillReturn::Focus::Reason);
        r->setReasonText(reason);
        return r;
    }

    TestDatabase t;
    PtyPair com1;
    AliasEntry alias;
};

TEST_F(TillReturnTest, TheRefundGoesBackTheWayTheSaleWasPaid) {
    struct Case {
        const char* name;
        const char* customer;
        std::function<void(PosTill&)> pay; // none: a credit sale
        PayKind back;
        bool drawer;
        QString told; // what the cashier is told after the save
    };
    // One bottle of water back of 10.00: refunded 10.00 whichever way.
    const Case cases[] = {
        {"cash", "00001", [](PosTill& till) { till.received(QStringLiteral("100")); },
         PayKind::Cash, true, TillReturnText::CashBack(m("10.00"))},
        {"PromptPay", "00001", [](PosTill& till) { till->payBy(PayKind::Transfer); },
         PayKind::Transfer, false, TillReturnText::OwedBack(m("10.00"), PayKind::Transfer)},
        {"card", "00001", [](PosTill& till) { till->payBy(PayKind::Card); }, PayKind::Card, false,
         TillReturnText::OwedBack(m("10.00"), PayKind::Card)},
        {"on account", "00020", nullptr, PayKind::Credit, false,
         TillReturnText::OnAccount(m("10.00"))},
    };
    // Only the first stored note asks for the starting number of the note series, because later
    // notes continue it.
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosTill till(t, 1, &alias);
        // For a case with a pay step, the lambda captures the till by reference so sale() can run
        // it after saving.
        const QString number =
            sale(till, QString::fromLatin1(c.customer),
                 c.pay ? std::function<void()>([&] { c.pay(till); }) : std::function<void()>());
        TillReturn* r = till->openReturn();
        ASSERT_TRUE(r);
        r->setNumberText(number);
        r->enterNumber();
        ASSERT_TRUE(r->saleOpen()) << till.prompter().last().toStdString();
        EXPECT_EQ(r->saleReturn().payBack(), c.back);
        r->chooseLine(0);
        EXPECT_EQ(r->quantityText(), QStringLiteral("2")) << "what is left is offered";
        r->setQuantityText(QStringLiteral("1"));
        r->enterQuantity();
        r->toReason();
        ASSERT_EQ(r->focus(), TillReturn::Focus::Reason);
        r->setReasonText(QStringLiteral("ขวดรั่ว"));
        // The answers are consumed in the order asked: the confirmation, then the series start on
        // the first case only, then the print question.
        till.prompter().yes(); // confirm
        if (first)
            till.prompter().type(QStringLiteral("000001")); // the first note of the series
        till.prompter().yes();                              // print
        ASSERT_TRUE(r->confirm()) << till.prompter().texts().join(u'|').toStdString();
        first = false;
        // The first question asked is the confirmation, which names the amount and the way it is
        // refunded.
        EXPECT_EQ(till.prompter().asked().first().text,
                  TillReturnText::Confirm(m("10.00"), c.back));
        EXPECT_TRUE(till.prompter().texts().contains(c.told))
            << till.prompter().texts().join(u'|').toStdString();
        // Only the cash case sends anything to the drawer port. The transfer, card and account
        // cases leave it silent.
        EXPECT_EQ(!com1.received(200).isEmpty(), c.drawer);

        const QString note = r->lastNote();
        // The note's payment row records 10.00 by the same kind the sale was paid with.
        EXPECT_EQ(PaymentStore::read(t.db(), note), (Payments{{c.back, m("10.00")}}));
        ASSERT_FALSE(till.printed().isEmpty());
        EXPECT_EQ(till.printed().last().number, note);
        EXPECT_EQ(till.printed().last().kind, NoteKind::Refund);
        till->closeReturn();
    }
}

TEST_F(TillReturnTest, WhatTheReturnRefuses) {
    PosTill till(t, 1, &alias);
    const QString number =
        sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
    TillReturn* r = till->openReturn();
    ASSERT_TRUE(r);
    ScriptedPrompter& p = till.prompter();

    r->setNumberText(QStringLiteral("SALE1999999"));
    r->enterNumber();
    EXPECT_FALSE(r->saleOpen());
    // An unknown number leaves no sale open and reports the number that was typed.
    EXPECT_EQ(p.last(), ReturnText::NotFound.arg(QStringLiteral("SALE1999999")));

    r->setNumberText(number);
    r->enterNumber();
    ASSERT_TRUE(r->saleOpen());
    // Moving to the reason before any quantity is chosen is refused, and focus stays on the lines.
    r->toReason();
    EXPECT_EQ(p.last(), ReturnText::NoQuantity) << "nothing chosen yet";
    EXPECT_EQ(r->focus(), TillReturn::Focus::Lines);

    const struct {
        const char* typed;
        QString told;
    } refusals[] = {
        {"3", QStringLiteral("น้ำดื่ม 600 มล. ขายไป 2 คืนแล้ว 0 คืนได้อีกไม่เกิน 2 ... คืน 3 ไม่ได้")},
        {"abc", QStringLiteral("'abc' ไม่ใช่ตัวเลขที่ถูกต้อง")},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.typed);
        r->chooseLine(0);
        r->setQuantityText(QString::fromLatin1(c.typed));
        r->enterQuantity();
        EXPECT_EQ(p.last(), c.told);
        EXPECT_EQ(r->focus(), TillReturn::Focus::Quantity) << "the field stays for another";
        // A refused quantity records nothing for the line.
        EXPECT_TRUE(r->saleReturn().quantities().isEmpty());
    }
    // Escape leaves the quantity field, then returnEverything takes every line back: 2 × 10.00 +
    // 45.50 = 65.50.
    r->escape();
    r->returnEverything();
    EXPECT_EQ(r->refund(), m("65.50"));
    ASSERT_EQ(r->focus(), TillReturn::Focus::Reason);
    // Confirming with an empty reason is refused with its own message.
    EXPECT_FALSE(r->confirm());
    EXPECT_EQ(p.last(), ReturnText::NoReason);
    // Said no to: nothing is stored.
    r->setReasonText(QStringLiteral("เปลี่ยนใจ"));
    // The scripted no answers the confirmation question, so confirm fails and no note is stored
    // for the sale.
    p.no();
    EXPECT_FALSE(r->confirm());
    EXPECT_TRUE(ReturnStore(t.db()).notesOf(number).isEmpty());

    // A sale on account cannot be exchanged: its note lowers the debt, there is no cash.
    till->closeReturn();
    const QString credit = sale(till, QStringLiteral("00020"), nullptr);
    r = till->openReturn();
    r->setNumberText(credit);
    r->enterNumber();
    r->returnEverything();
    r->setReasonText(QStringLiteral("x"));
    EXPECT_FALSE(r->exchange());
    EXPECT_EQ(p.last(), TillReturnText::ExchangeCashOnly);
}

TEST_F(TillReturnTest, TheSaleIsFoundByDayCustomerOrAmount) {
    PosTill till(t, 1, &alias);
    const QString cash =
        sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
    const QString credit = sale(till, QStringLiteral("00020"), nullptr);
    TillReturn* r = till->openReturn();
    ASSERT_TRUE(r);
    // Each case fills the three search fields, and found lists sale numbers in the order the
    // search returns them. The credit sale, made second, comes first. The wrong-day case checks no
    // message in the table; its message is counted after the loop.
    const struct {
        const char* name;
        QString date, customer, amount;
        QStringList found;
        QString told; // when nothing opens
    } cases[] = {
        {"the day lists both", PosShop::Today, {}, {}, {credit, cash}, {}},
        {"a part of the name", {}, QStringLiteral("เครดิต"), {}, {credit}, {}},
        {"the customer's code", {}, QStringLiteral("00001"), {}, {cash}, {}},
        {"the amount", {}, {}, QStringLiteral("65.50"), {credit, cash}, {}},
        {"the day and the customer", PosShop::Today, QStringLiteral("00001"), {}, {cash}, {}},
        {"another day", QStringLiteral("16/01/2567"), {}, {}, {}, TillReturnText::NothingFound},
        {"nothing given", {}, {}, {}, {}, TillReturnText::LookupEmpty},
        {"a wrong day", QStringLiteral("32/01/2567"), {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the prompter for each case keeps one case's message from being read as the next
        // case's.
        till.prompter().clear();
        r->setDateText(c.date);
        r->setCustomerText(c.customer);
        r->setAmountText(c.amount);
        r->lookUp();
        QStringList found;
        for (const DocumentHeader& h : r->found()->sales())
            found << h.invNo;
        EXPECT_EQ(found, c.found);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(till.prompter().last(), c.told);
        }
        // One found opens at once; several wait for the choice.
        EXPECT_EQ(r->saleOpen(), c.found.size() == 1);
        if (c.found.size() > 1) {
            EXPECT_EQ(r->focus(), TillReturn::Focus::Found);
        }
    }
    // The prompter was cleared before each case, so this counts only the last, wrong-day case and
    // its single message.
    EXPECT_EQ(till.prompter().asked().size(), 1) << "the wrong day is told";
    r->setDateText(PosShop::Today);
    r->setCustomerText({});
    r->setAmountText({});
    r->lookUp();
    // Index 1 of the day's list is the cash sale, because the credit sale is listed first.
    r->chooseFound(1);
    ASSERT_TRUE(r->saleOpen());
    EXPECT_EQ(r->saleReturn().sale()->sale.header.invNo, cash);
}

TEST_F(TillReturnTest, AnExchangeIsAReturnAndASaleThatPaysOnlyTheDifference) {
    struct Case {
        const char* name;
        const char* product;  // the new sale's
        const char* received; // cash typed, or none
        Money change;
        Payments salePaid;
        const char* afterExchange; // as the slip words what was left to pay
    };
    // The return gives 10.00 back (one bottle of water).
    const Case cases[] = {
        {"a dearer product: 35.50 more in cash",
         "8850003",
         "40",
         m("4.50"),
         {{PayKind::Cash, m("45.50")}},
         "ชำระเพิ่ม 35.50"},
        {"the same price: nothing more to pay",
         "8850001",
         nullptr,
         m("0.00"),
         {{PayKind::Cash, m("10.00")}},
         "ชำระเพิ่ม 0.00"},
    };
    // Each case uses a fresh till. Only the first case is asked to start the note series, because
    // the second continues it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosTill till(t, 1, &alias);
        const QString original =
            sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
        TillReturn* r = chosen(till, original, 0, "1", QStringLiteral("เปลี่ยนสินค้า"));
        till.prompter().yes();
        if (c.name == cases[0].name)
            till.prompter().type(QStringLiteral("000001"));
        // exchange returns the credit it keeps for the next sale, 10.00 for one bottle, instead of
        // paying cash out.
        ASSERT_EQ(r->exchange(), m("10.00"));
        const QString note = r->lastNote();
        till->closeReturn();
        EXPECT_EQ(till->exchangeCredit(), m("10.00"));
        EXPECT_TRUE(com1.received(100).isEmpty()) << "no cash leaves the drawer for an exchange";

        till.customer(QStringLiteral("00001"));
        till.scan(QString::fromLatin1(c.product));
        // With 8850003 the new sale of 45.50 takes the 10.00 credit, leaving 35.50, and 40
        // received gives 4.50 change. With 8850001 the credit covers the 10.00 sale, so nothing
        // more is asked.
        const std::optional<QString> number = till.saveYes();
        ASSERT_TRUE(number);
        if (c.received) {
            EXPECT_EQ(till->remaining(), m("35.50"));
            till.received(QString::fromLatin1(c.received));
        }
        EXPECT_TRUE(till->thankYouEnabled());
        EXPECT_EQ(till->change(), c.change);
        // The sale's payment row holds its full price in cash, credit included, while the note
        // keeps its own 10.00.
        EXPECT_EQ(PaymentStore::read(t.db(), *number), c.salePaid);
        EXPECT_EQ(PaymentStore::read(t.db(), note), (Payments{{PayKind::Cash, m("10.00")}}));
        EXPECT_TRUE(till->exchangeCredit().isZero());
        // ref_order on the invoice ties the exchange sale to the note whose credit it used.
        const QVariant link =
            scalar(t.db(), QStringLiteral("SELECT ref_order FROM invoice WHERE inv_no = :N"),
                   {{QStringLiteral("N"), *number}}, "test");
        EXPECT_EQ(link.toString(), note) << "the sale names the return it took";
        // One slip shows both: the sale, what came back and its refund taken off.
        const QString slip =
            slipText(t.db(), *number, {c.received ? m(c.received) : Money(), c.change});
        for (const QString& shown :
             {QStringLiteral("รับคืนสินค้า เลขที่ ") + DocumentParts::printedNumber(note),
              QStringLiteral("1 น้ำดื่ม 600 มล. 10.00"), QStringLiteral("หักยอดคืนสินค้า -10.00"),
              QString::fromUtf8(c.afterExchange), QStringLiteral("เงินทอน ") + c.change.format(2)})
            EXPECT_TRUE(slip.contains(shown)) << shown.toStdString() << "\n" << slip.toStdString();
        till.prompter().no();
        till->finish();
    }
    // What the drawer should hold: the float, both original sales, less the two returns, plus
    // the two exchange sales.
    const auto shift = ShiftStore(t.db()).openAt(QStringLiteral("1"));
    ASSERT_TRUE(shift);
    // The drawer should hold 1000 + 131.00 − 20.00 + 45.50 + 10.00 = 1166.50.
    EXPECT_EQ(ShiftStore(t.db()).figures(*shift).expectedCash(),
              m("1000") + m("65.50") * 2 - m("10.00") * 2 + m("45.50") + m("10.00"));
}

TEST_F(TillReturnTest, AnExchangeCreditNoSaleTakesIsPaidOutInCash) {
    PosTill till(t, 1, &alias);
    const QString original =
        sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
    TillReturn* r = till->openReturn();
    r->setNumberText(original);
    r->enterNumber();
    // returnEverything takes the whole 65.50 sale back, and all of it becomes exchange credit.
    r->returnEverything();
    r->setReasonText(QStringLiteral("x"));
    till.prompter().yes().type(QStringLiteral("000001"));
    ASSERT_EQ(r->exchange(), m("65.50"));
    till->closeReturn();
    // A credit larger than the new sale: the rest is change, the drawer opens at once.
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    ASSERT_TRUE(till.saveYes());
    EXPECT_TRUE(till->thankYouEnabled());
    // Credit 65.50 less the 10.00 sale leaves 55.50 paid out as change, which opens the drawer.
    EXPECT_EQ(till->change(), m("55.50"));
    EXPECT_FALSE(com1.received(200).isEmpty());
    const QString slip = slipText(t.db(), till->currentNumber(), {Money(), m("55.50")});
    EXPECT_TRUE(slip.contains(QStringLiteral("คืนเงินส่วนต่าง 55.50"))) << slip.toStdString();
    till.prompter().no();
    till->finish();

    // A sale given up: the credit goes back in cash.
    r = till->openReturn();
    r->setNumberText(original);
    r->enterNumber();
    EXPECT_FALSE(r->saleOpen()) << "everything came back already";
    till->closeReturn();
    const QString second =
        sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
    // Row 1 is the 45.50 line. No series number is asked, because the first note of this test
    // already started the series.
    r = chosen(till, second, 1, "1", QStringLiteral("x"));
    till.prompter().yes();
    ASSERT_EQ(r->exchange(), m("45.50"));
    till->closeReturn();
    // One exchange at a time: a second waits for the first one's sale.
    r = chosen(till, second, 0, "1", QStringLiteral("x"));
    EXPECT_FALSE(r->exchange());
    EXPECT_EQ(till.prompter().last(), TillReturnText::ExchangePending);
    till->closeReturn();
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // Declining to store the sale pays the pending 45.50 credit out in cash and opens the drawer.
    till.prompter().no(); // the sale is not stored
    till->save();
    EXPECT_EQ(till.prompter().last(), PosText::CreditPaidOut(m("45.50")));
    EXPECT_TRUE(till->exchangeCredit().isZero());
    EXPECT_FALSE(com1.received(200).isEmpty());
}

// A shift with a sale under VAT and a return of part of it, worked out by hand.
TEST_F(TillReturnTest, TheShiftsFiguresTakeOffTheReturnsDiscountAndTax) {
    PosTill till(t, 2, &alias);
    // 2 × 10.00 less 10 % = 18.00, and 25.00: 43.00 less 3.00 cash discount = 40.00, tax
    // 2.80, 42.80.
    till.customer(QStringLiteral("00001"));
    till.quantity(QStringLiteral("2"));
    // The 10 % line discount applies to the 2 × 10.00 line: 20.00 − 2.00 = 18.00.
    till.lineDiscount(QStringLiteral("10"));
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850002"));
    till.cashDiscount(QStringLiteral("3"));
    const std::optional<QString> number = till.saveYes();
    ASSERT_TRUE(number);
    // 40.00 + 7 % tax 2.80 = 42.80, paid with 50.
    EXPECT_EQ(till->header().sumTotal, m("42.80"));
    till.received(QStringLiteral("50"));
    till.prompter().no();
    till->finish();

    // One of the two bottles back: 9.00 of the lines' 43.00 carries 0.63 of the discount,
    // 8.37 with tax 0.59, refunded 8.96.
    TillReturn* r = chosen(till, *number, 0, "1", QStringLiteral("x"));
    // The answers are: confirm, start the note series at 000001, and no print.
    till.prompter().yes().type(QStringLiteral("000001")).no();
    ASSERT_TRUE(r->confirm());
    EXPECT_EQ(PaymentStore::read(t.db(), r->lastNote()), (Payments{{PayKind::Cash, m("8.96")}}));

    const auto shift = ShiftStore(t.db()).openAt(QStringLiteral("1"));
    ASSERT_TRUE(shift);
    const ShiftFigures f = ShiftStore(t.db()).figures(*shift);
    EXPECT_EQ(f.saleCount, 1);
    EXPECT_EQ(f.returnCount, 1);
    EXPECT_EQ(f.returnCash, m("8.96"));
    // Line discount 2.00 and cash discount 3.00, less the 1.00 of the bottle's line discount
    // and its 0.63 of the cash discount.
    EXPECT_EQ(f.discount, m("3.37"));
    // The sale's tax of 2.80 less the returned bottle's 0.59 gives 2.21.
    EXPECT_EQ(f.tax, m("2.21"));
    // 1000 + 42.80 − 8.96 = 1033.84.
    EXPECT_EQ(f.expectedCash(), m("1000") + m("42.80") - m("8.96"));
}

// The note on the roll: every particular of a credit note, the original and its copies.
TEST_F(TillReturnTest, TheCreditNoteOnTheRollCarriesItsParticulars) {
    // The tax id, branch and address are set so the note's header has them. The branch code is
    // expected to print as the head-office wording checked below.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0105551234567")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")},
                           {QStringLiteral("OF_ADD1"), QStringLiteral("12 ถนนสุขุมวิท")}},
                          "test");
    PosTill till(t, 2, &alias);
    const QString number =
        sale(till, QStringLiteral("00001"), [&] { till.received(QStringLiteral("100")); });
    TillReturn* r = chosen(till, number, 0, "1", QStringLiteral("ขวดรั่ว"));
    till.prompter().yes().type(QStringLiteral("000001")).no();
    ASSERT_TRUE(r->confirm());
    const QString note = r->lastNote();
    // Station 2 maps to the roll layout TPosNoteSlip and station 1 to TPrnNote8. The loop below
    // lays out TPosNoteSlip directly.
    EXPECT_EQ(tillNoteLayoutName(QStringLiteral("2")), QStringLiteral("TPosNoteSlip"));
    EXPECT_EQ(tillNoteLayoutName(QStringLiteral("1")), QStringLiteral("TPrnNote8"));

    auto doc = PrintDocumentStore(t.db()).load(note);
    ASSERT_TRUE(doc);
    // Both roll settings and both a first and a second print are laid out. The first print must
    // carry the original's marking and the second the copy's.
    for (const char* roll : {"0", "1"}) {
        for (int print : {1, 2}) {
            SCOPED_TRACE(std::string(roll) + " print " + std::to_string(print));
            PrintDocument d = *doc;
            d.shop.rollSetting = QString::fromLatin1(roll);
            d.printCount = print;
            const LaidOutReport slip = layoutReport(TPosNoteSlip().report({d, {}, {}}));
            EXPECT_EQ(LayoutOverlap::problemsOf(slip), "");
            QString text;
            for (const LaidOutPage& page : slip.pages)
                for (const PageItem& i : page.items)
                    text += i.text + QLatin1Char('\n');
            // 10.00 of 65.50 at 7 %: 70.09 and tax 4.91 before, 60.09 after, tax 0.70.
            for (const QString& particular :
                 {QStringLiteral("ใบลดหนี้"),
                  QStringLiteral("ร้านทดสอบ"),
                  QStringLiteral("12 ถนนสุขุมวิท"),
                  QStringLiteral("0105551234567"),
                  QStringLiteral("สำนักงานใหญ่"),
                  QStringLiteral("ลูกค้าเงินสด"),
                  DocumentParts::printedNumber(note),
                  DocumentParts::printedNumber(number),
                  PosShop::Today,
                  QStringLiteral("ขวดรั่ว"),
                  QStringLiteral("น้ำดื่ม 600 มล."),
                  QStringLiteral("มูลค่าเดิม"),
                  QStringLiteral("มูลค่าที่ถูกต้อง"),
                  QStringLiteral("ผลต่าง"),
                  QStringLiteral("ภาษีมูลค่าเพิ่ม 7 %"),
                  doc->note->originalValue.format(2),
                  doc->note->correctValue.format(2),
                  doc->note->difference().format(2),
                  doc->note->tax.format(2),
                  doc->header.amountDue.format(2),
                  QStringLiteral("เงินสด"),
                  print == 1 ? QStringLiteral("ต้นฉบับ") : QStringLiteral("สำเนา")})
                EXPECT_TRUE(text.contains(particular)) << particular.toStdString();
        }
    }
}

// From the till's screen by keys: F4, the slip's number scanned, one line taken back, the
// reason, and every question answered through the prompter.
TEST(TillReturnScreen, F4OpensTheReturnScreenAndKeysTakeOneLineBack) {
    TestDatabase t;
    PosShop::seed(t.db());
    ScriptedPrompter prompter;
    ProgramState program;
    auto w = tillScreen(t, program, prompter);
    ringUpTwoProductsPaidWithOneHundred(*w, prompter);
    const QString sale = w->sale().currentNumber();
    // Return on the thank-you button closes the sale, so the till is back at no sale before F4 is
    // pressed.
    QTest::keyClick(w->thankYouButton(), Qt::Key_Return);
    ASSERT_EQ(w->sale().step(), PosSale::Step::NoSale);
    prompter.clear();

    QTest::keyClick(w->customerCodeEdit(), Qt::Key_F4);
    TillReturnWindow* back = w->returnWindow();
    ASSERT_TRUE(back);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(back));
    // The return screen opens with focus on the sale-number field.
    EXPECT_TRUE(back->numberEdit()->hasFocus());
    typeAndEnter(back->numberEdit(), sale);
    // A known number moves focus to the lines. If it does not, the prompter's last message says
    // why.
    ASSERT_TRUE(back->linesView()->hasFocus()) << prompter.last().toStdString();
    EXPECT_EQ(back->linesView()->model()->rowCount(), 2);

    // The second line (milk, 45.50), one of one; then to the reason.
    QTest::keyClick(back->linesView(), Qt::Key_Down);
    QTest::keyClick(back->linesView(), Qt::Key_Return);
    ASSERT_TRUE(back->quantityEdit()->hasFocus());
    // The quantity field offers what can still come back, here the one of the single milk line.
    EXPECT_EQ(back->quantityEdit()->text(), QStringLiteral("1"));
    QTest::keyClick(back->quantityEdit(), Qt::Key_Return);
    ASSERT_TRUE(back->reasonEdit()->hasFocus());
    // The refund label already shows the amount for the chosen line before any confirmation.
    EXPECT_TRUE(back->refundLabel()->text().contains(QStringLiteral("45.50")));

    prompter.yes();                          // confirm
    prompter.type(QStringLiteral("000001")); // the first refund receipt of the series
    prompter.no();                           // no print
    // Enter on the reason confirms, and each scripted answer is used. scriptDone shows none is
    // left over.
    typeAndEnter(back->reasonEdit(), QStringLiteral("spoiled"));
    EXPECT_TRUE(prompter.scriptDone()) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompter.texts().contains(TillReturnText::CashBack(m("45.50"))));
    // The screen closes itself once the note is stored, and the till no longer holds a return.
    QTRY_VERIFY(!w->returnWindow());
    EXPECT_FALSE(w->sale().tillReturn());

    const QList<DocumentHeader> notes = ReturnStore(t.db()).notesOf(sale);
    ASSERT_EQ(notes.size(), 1);
    // The note's total is the refund taken off, stored as a negative amount.
    EXPECT_EQ(notes[0].sumTotal, -m("45.50"));
    EXPECT_EQ(ReturnStore(t.db()).particulars(notes[0].invNo)->reason, QStringLiteral("spoiled"));

    // Escape closes the screen without a word.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    prompter.clear();
    QTest::keyClick(w->customerCodeEdit(), Qt::Key_F4);
    ASSERT_TRUE(w->returnWindow());
    QTest::keyClick(w->returnWindow()->numberEdit(), Qt::Key_Escape);
    QTRY_VERIFY(!w->returnWindow());
    EXPECT_TRUE(prompter.asked().isEmpty());
}

} // namespace
