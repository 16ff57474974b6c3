// How a till sale was paid: recorded with the sale, by kind, with change only from cash.
#include "posfixture.h"
#include "tillsale.h"

#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/sql.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test works on the seeded shop with stock for every product raised to 1000.
class TillPayments : public ::testing::Test {
protected:
    void SetUp() override {
        PosShop::seed(t.db());
        // Stock enough for every sale of the test.
        runSql(t.db(), QStringLiteral("UPDATE product SET pro_total = 1000"), "test");
        // Several cases pay by transfer, so a PromptPay receiver is set. Without PP_ID the till
        // shows no code and ignores a confirmed transfer.
        PosShop::setting(t.db(), "PP_ID", QStringLiteral("0812345678"));
    }
    TestDatabase t;
};

// Rings up 8850001 and 8850003 (10.00 + 45.50 = 55.50) for a customer and saves with Yes; a
// credit customer's sale is finished at once, without a slip.
QString ringUp(PosTill& till, const QString& customer = QStringLiteral("00001")) {
    till.customer(customer);
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850003"));
    // Answers are queued before save() asks for them. The Yes answers the save question.
    till.prompter().yes();
    // Only the credit customer 00020 gets a second question after the save, answered No here.
    if (customer == QLatin1String("00020"))
        till.prompter().no();
    till->save();
    // After the save this is the stored sale number, by which the payments are read back.
    return till->currentNumber();
}

// A part by transfer or card: the amount typed (none: all that is due), then the key.
void part(PosTill& till, PayKind kind, const QString& typed = {}) {
    // The part goes through the same received field that cash uses; the kind key then reads the
    // amount from there.
    till->setReceivedText(typed);
    till->payBy(kind);
}

// Every case saves a new sale in the one database and reads its payments back by that sale's
// number.
TEST_F(TillPayments, EachSaleIsStoredWithHowItWasPaid) {
    struct Case {
        const char* name;
        const char* customer;
        std::function<void(PosTill&)> pay;
        Payments stored;
        const char* change;
    };
    // Shorthand for the expected amounts in the cases below.
    const auto m = [](double v) { return Money::fromDouble(v); };
    const Case cases[] = {
        {"cash with change",
         "00001",
         [](PosTill& till) { till.received(QStringLiteral("100")); },
         {{PayKind::Cash, m(55.5)}},
         "44.50"},
        {"transfer in full",
         "00001",
         [](PosTill& till) { part(till, PayKind::Transfer); },
         {{PayKind::Transfer, m(55.5)}},
         "0.00"},
        {"card in full",
         "00001",
         [](PosTill& till) { part(till, PayKind::Card); },
         {{PayKind::Card, m(55.5)}},
         "0.00"},
        {"transfer in part, the rest in cash with change",
         "00001",
         [](PosTill& till) {
             // A transfer of 20.00 against 55.50 leaves 35.50 due and keeps the sale from
             // finishing.
             part(till, PayKind::Transfer, QStringLiteral("20"));
             EXPECT_EQ(till->remainingText(), QStringLiteral("35.50"));
             EXPECT_FALSE(till->thankYouEnabled());
             // Cash of 40.00 covers the 35.50 left with 4.50 change. The stored cash part is
             // 35.50, not 40.00, so the change is not recorded as paid.
             till.received(QStringLiteral("40"));
         },
         {{PayKind::Cash, m(35.5)}, {PayKind::Transfer, m(20)}},
         "4.50"},
        {"card in part, the rest by transfer",
         "00001",
         [](PosTill& till) {
             part(till, PayKind::Card, QStringLiteral("5.50"));
             // Card 5.50 is keyed first, then a transfer for the 50.00 left. Across the cases the
             // expected lists put cash, transfer and card in that order, whatever order they were
             // keyed.
             part(till, PayKind::Transfer);
         },
         {{PayKind::Transfer, m(50)}, {PayKind::Card, m(5.5)}},
         "0.00"},
        {"a credit customer's sale is on account",
         "00020",
         {},
         {{PayKind::Credit, m(55.5)}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosTill till(t);
        const QString number = ringUp(till, QString::fromLatin1(c.customer));
        ASSERT_FALSE(number.isEmpty());
        // A credit sale has no pay step; it is already finished by ringUp.
        if (c.pay) {
            ASSERT_TRUE(till->paymentVisible());
            c.pay(till);
            EXPECT_TRUE(till->thankYouEnabled());
            EXPECT_EQ(till->changeText(), QString::fromLatin1(c.change));
            // No declines the slip, so finish() ends the sale without printing.
            till.prompter().no();
            till->finish();
        }
        EXPECT_EQ(till->step(), PosSale::Step::NoSale);
        // Payments compare as whole lists, kinds and amounts alike.
        EXPECT_EQ(PaymentStore::read(t.db(), number), c.stored);
    }
}

TEST_F(TillPayments, APartAboveWhatIsDueIsRefusedAndChangeComesOnlyFromCash) {
    PosTill till(t);
    const QString number = ringUp(till);
    till.prompter().clear();
    // A card part of 60.00 is more than the 55.50 due. It is refused with the due figure in the
    // message, and nothing is taken.
    part(till, PayKind::Card, QStringLiteral("60"));
    EXPECT_EQ(till.prompter().texts(),
              QStringList{PosText::PartOutOfRange(PayKind::Card, Money::fromDouble(55.5))});
    EXPECT_TRUE(till->payments().isEmpty());
    EXPECT_EQ(till->remainingText(), QStringLiteral("55.50"));

    part(till, PayKind::Card, QStringLiteral("50"));
    // After the 50.00 card part, 5.50 is left, so a transfer one satang over it is refused.
    part(till, PayKind::Transfer, QStringLiteral("5.51"));
    EXPECT_EQ(till.prompter().texts().size(), 2) << "more than the 5.50 still due";
    EXPECT_EQ(till.prompter().last(),
              PosText::PartOutOfRange(PayKind::Transfer, Money::fromDouble(5.5)));
    // Cash of 5.00 is short of the 5.50 left, so it is refused and the sale is not paid.
    till.received(QStringLiteral("5"));
    EXPECT_EQ(till.prompter().last(), PosText::NotEnoughMoney);
    EXPECT_FALSE(till->thankYouEnabled());
    // With nothing stored yet, the read gives the whole 55.50 as cash; the 50.00 card part keyed
    // so far is not in it.
    EXPECT_EQ(PaymentStore::read(t.db(), number),
              (Payments{{PayKind::Cash, Money::fromDouble(55.5)}}))
        << "nothing is recorded before the sale is paid in full";
    // Cash of 10.00 against 5.50 gives 4.50 change. Only then are both parts stored, with the cash
    // part at 5.50.
    till.received(QStringLiteral("10"));
    EXPECT_EQ(till->changeText(), QStringLiteral("4.50"));
    EXPECT_EQ(PaymentStore::read(t.db(), number), (Payments{{PayKind::Cash, Money::fromDouble(5.5)},
                                                            {PayKind::Card, Money::fromInt(50)}}));
}

// A sale stored before payments were recorded reads as paid in cash, or on account when its
// customer buys on credit.
TEST_F(TillPayments, AnOldSaleWithoutARecordReadsAsCashOrOnAccount) {
    // SALE1000000 is the seed's earlier sale and has no payment record. The last argument picks
    // cash (true) or on account (false) for the whole due.
    const Money due = Money::fromInt(120);
    EXPECT_EQ(PaymentStore::readOrAssumed(t.db(), QStringLiteral("SALE1000000"), due, true),
              (Payments{{PayKind::Cash, due}}));
    EXPECT_EQ(PaymentStore::readOrAssumed(t.db(), QStringLiteral("SALE1000000"), due, false),
              (Payments{{PayKind::Credit, due}}));
}

TEST_F(TillPayments, OnTheScreenF9TakesATypedPartAndCashTheRest) {
    ProgramState program;
    ScriptedPrompter prompter;
    const auto screen = tillScreen(t, program, prompter);
    Tpos2& w = *screen;
    ASSERT_NO_FATAL_FAILURE(showTill(w));
    // The shift is opened at the screen's own station so that the screen's sale can be saved.
    OpenShift(t, w.sale().shift().station());
    keyInSale(w, QStringLiteral("00001"), {QStringLiteral("8850001"), QStringLiteral("8850003")});
    prompter.yes();
    // A '+' in the empty code field saves with the queued Yes, and the received field then takes
    // the focus.
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    ASSERT_TRUE(w.receivedEdit()->hasFocus());

    QTest::keyClicks(w.receivedEdit(), QStringLiteral("20"));
    // F9 takes the typed 20 as a transfer part. It empties the field for the next part and keeps
    // Thank You disabled while 35.50 is still due.
    QTest::keyClick(w.receivedEdit(), Qt::Key_F9);
    const auto* parts = w.findChild<QLabel*>(QStringLiteral("paymentParts"));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->text(), QStringLiteral("พร้อมเพย์ 20.00   ค้างชำระ 35.50"));
    EXPECT_TRUE(w.receivedEdit()->text().isEmpty());
    EXPECT_FALSE(w.thankYouButton()->isEnabled());

    QTest::keyClicks(w.receivedEdit(), QStringLiteral("50"));
    // Cash of 50.00 with Return pays the 35.50 left, so the change is 14.50 and the focus goes to
    // Thank You.
    QTest::keyClick(w.receivedEdit(), Qt::Key_Return);
    EXPECT_EQ(w.changeLabel()->text(), QStringLiteral("14.50"));
    EXPECT_EQ(parts->text(), QStringLiteral("เงินสด 35.50 / พร้อมเพย์ 20.00"));
    EXPECT_TRUE(w.thankYouButton()->hasFocus());
    // SALE1000001 is the first number after the seed's earlier sale in the series.
    EXPECT_EQ(PaymentStore::read(t.db(), QStringLiteral("SALE1000001")),
              (Payments{{PayKind::Cash, Money::fromDouble(35.5)},
                        {PayKind::Transfer, Money::fromInt(20)}}));
}

} // namespace
