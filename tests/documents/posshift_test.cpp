// The till's shift: opened with a float, every sale in it, cash in and out, the X report and
// the Z report that closes it under the next number of the station's series.
#include "posfixture.h"
#include "tillsale.h"

#include "shopcore/documents/pos/tillshift.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/documents/shiftstore.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/workflowsession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const auto m = [](double v) { return Money::fromDouble(v); };

class TillShiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        PosShop::seed(t.db());
        // Stock enough for every sale of the test.
        runSql(t.db(), QStringLiteral("UPDATE product SET pro_total = 1000"), "test");
    }

    // A sale rung up and saved with Yes; `pay` takes the payment.
    QString sell(PosTill& till, const QString& customer, const QStringList& codes,
                 const std::function<void()>& pay = {}) {
        till.customer(customer);
        for (const QString& code : codes)
            till.scan(code);
        till.prompter().yes();
        if (!pay)
            till.prompter().no(); // on account: finished at once, no slip
        till->save();
        const QString number = till->currentNumber();
        if (pay) {
            pay();
            till.prompter().no(); // no slip
            till->finish();
        }
        EXPECT_EQ(till->step(), PosSale::Step::NoSale) << till.prompter().last().toStdString();
        return number;
    }
    void moveCash(PosTill& till, PosSale::ShiftCommand command, const QString& amount,
                  const QString& reason) {
        till.prompter().type(amount).type(reason);
        till->shiftCommand(command);
    }

    TestDatabase t;
};

CashCount counted(std::initializer_list<int> pieces) {
    CashCount c;
    c.pieces = QList<int>(pieces);
    return c;
}

TEST_F(TillShiftTest, AShiftOfMixedSalesClosedTwentyBahtShort) {
    PosTill till(t); // the shift opens with 1000.00
    QList<ShiftReport> printed;
    till->setShiftPrinter([&printed](const ShiftReport& r) { printed << r; });
    const QString a = QStringLiteral("8850001"); // 10.00
    const QString b = QStringLiteral("8850003"); // 45.50, no VAT

    sell(till, QStringLiteral("00001"), {a, b}, [&] { till.received(QStringLiteral("100")); });
    sell(till, QStringLiteral("00001"), {a, b}, [&] {
        till->setReceivedText(QStringLiteral("20"));
        till->payBy(PayKind::Card);
        till.received(QStringLiteral("40"));
    });
    sell(till, QStringLiteral("00001"), {a}, [&] { till->payBy(PayKind::Card); });
    sell(till, QStringLiteral("00020"), {a}); // on account
    // A line discount of 10 % (33.3333 less 3.3333) and a cash discount of 5.00.
    till.customer(QStringLiteral("00001"));
    till.lineDiscount(QStringLiteral("10"));
    till.scan(QStringLiteral("8850004"));
    till.cashDiscount(QStringLiteral("5"));
    ASSERT_TRUE(till.saveYes());
    till.received(QStringLiteral("25"));
    till.prompter().no();
    till->finish();
    {
        // Under VAT, at the same station and in the same shift: 5 x 10.00 + 3.50.
        PosTill vat(t, 2);
        vat.customer(QStringLiteral("00001"));
        vat.quantity(QStringLiteral("5"));
        vat.scan(a);
        ASSERT_TRUE(vat.saveYes());
        vat.received(QStringLiteral("53.50"));
        vat.prompter().no();
        vat->finish();
    }
    const qint64 shift = till->shift().current()->id;
    // A refund of 15.00 in cash, as a return writes it into the shift.
    PaymentStore::write(t.db(), QStringLiteral("RETN1000001"), {{PayKind::Cash, m(15)}}, shift,
                        PaymentStore::Document::Return);
    moveCash(till, PosSale::ShiftCommand::CashIn, QStringLiteral("200"),
             QStringLiteral("แลกเหรียญ"));
    moveCash(till, PosSale::ShiftCommand::PayOut, QStringLiteral("50"), QStringLiteral("ค่าน้ำแข็ง"));

    ShiftFigures expected;
    expected.saleCount = 6;
    expected.salesCash = m(55.5 + 35.5 + 25 + 53.5);
    expected.salesCard = m(20 + 10);
    expected.salesCredit = m(10);
    expected.returnCount = 1;
    expected.returnCash = m(15);
    expected.discount = m(5 + 3.33);
    expected.tax = m(3.5);
    expected.openingFloat = m(1000);
    expected.cashIn = m(200);
    expected.cashOut = m(50);
    ASSERT_EQ(expected.expectedCash(), m(1304.5));

    // The X report: the shift goes on.
    till->shiftCommand(PosSale::ShiftCommand::XReport);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_FALSE(printed[0].closing);
    EXPECT_EQ(printed[0].figures, expected);
    ASSERT_TRUE(till->shift().current());

    // Counted: 1000, 2 x 100, 50, 20, 10, 2 x 2 and 0.50 = 1284.50, 20.00 short.
    till->shiftCommand(PosSale::ShiftCommand::Count);
    ASSERT_TRUE(till->countVisible());
    const CashCount count = counted({1, 0, 2, 1, 1, 1, 0, 2, 0, 1, 0});
    for (int i = 0; i < count.pieces.size(); ++i)
        till->setCount(i, count.pieces[i]);
    EXPECT_EQ(till->count().total(), m(1284.5));
    till.prompter().clear();
    till.prompter().yes();
    till->closeShift();
    EXPECT_EQ(till.prompter().texts(), QStringList{ShiftText::CloseQuestion(m(1284.5), m(-20))});
    EXPECT_FALSE(till->countVisible());
    EXPECT_FALSE(till->shift().current());

    ASSERT_EQ(printed.size(), 2);
    const ShiftReport& z = printed[1];
    EXPECT_TRUE(z.closing);
    EXPECT_EQ(z.number, QStringLiteral("Z0001000001"));
    EXPECT_EQ(z.figures, expected);
    ASSERT_TRUE(z.counted);
    EXPECT_EQ(*z.counted, count);
    const auto stored = ShiftStore(t.db()).zReport(z.number);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->figures, expected);
    EXPECT_EQ(stored->counted, count);
    EXPECT_EQ(stored->difference(), m(-20));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT difference FROM zreport"), {}, "test")),
              QStringLiteral("-20"));

    // No shift: the next sale is offered one; No keeps the sale unsaved.
    till.prompter().clear();
    till.customer(QStringLiteral("00001"));
    till.scan(a);
    till.prompter().yes().no();
    till->save();
    EXPECT_EQ(till->step(), PosSale::Step::SaleOpen);
    EXPECT_EQ(till.prompter().texts(),
              (QStringList{PosText::SaveQuestion, ShiftText::OfferToOpen}));
    // Yes opens one with its float, and the sale is saved in it.
    till.prompter().yes().yes().type(QStringLiteral("500"));
    till->save();
    ASSERT_EQ(till->step(), PosSale::Step::Payment);
    const auto second = till->shift().current();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->openingFloat, m(500));
    till.received(QStringLiteral("10"));
    till.prompter().no();
    till->finish();

    // Closed, its number is the next of the station's series.
    till->shiftCommand(PosSale::ShiftCommand::Count);
    till->setCount(1, 1); // 500
    till->setCount(6, 2); // 10
    till.prompter().yes();
    till->closeShift();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[2].number, QStringLiteral("Z0001000002"));
    EXPECT_EQ(printed[2].figures.salesCash, m(10));
    EXPECT_EQ(ShiftStore(t.db()).zReport(printed[2].number)->difference(), Money());
}

TEST_F(TillShiftTest, WhatTheShiftRefuses) {
    PosTill till(t);
    till.prompter().clear();
    // A second shift at the station while one is open.
    till->shiftCommand(PosSale::ShiftCommand::Open);
    EXPECT_EQ(till.prompter().texts(), QStringList{ShiftText::AlreadyOpen});
    // A paid-out without a reason, a cash-in of nothing.
    till.prompter().clear();
    till.prompter().type(QStringLiteral("50")).type(QStringLiteral("  "));
    till->shiftCommand(PosSale::ShiftCommand::PayOut);
    till.prompter().type(QStringLiteral("0"));
    till->shiftCommand(PosSale::ShiftCommand::CashIn);
    EXPECT_EQ(
        till.prompter().texts(),
        (QStringList{ShiftText::AmountPrompt, ShiftText::ReasonPrompt, ShiftText::ReasonNeeded,
                     ShiftText::AmountPrompt, ShiftText::AmountNotPositive}));
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM shiftcash"), {}, "test").toInt(),
              0);
    // Closing answered No leaves the shift open and nothing numbered.
    till->shiftCommand(PosSale::ShiftCommand::Count);
    till.prompter().no();
    till->closeShift();
    EXPECT_TRUE(till->shift().current());
    EXPECT_TRUE(till->countVisible());
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM zreport"), {}, "test").toInt(),
              0);
    // Not in the middle of a sale.
    till->cancelCount();
    till.customer(QStringLiteral("00001"));
    till->shiftCommand(PosSale::ShiftCommand::Count);
    EXPECT_FALSE(till->countVisible());
}

TEST_F(TillShiftTest, OnTheScreenF12CountsTheDrawerAndTheButtonClosesTheShift) {
    ProgramState program;
    ScriptedPrompter prompter;
    const auto screen = tillScreen(t, program, prompter);
    Tpos2& w = *screen;
    QList<ShiftReport> printed;
    w.sale().setShiftPrinter([&printed](const ShiftReport& r) { printed << r; });
    ASSERT_NO_FATAL_FAILURE(showTill(w));

    // F8 opens the shift with its float, F7 pays out with a reason, F5 prints the X report.
    prompter.type(QStringLiteral("500"));
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_F8);
    prompter.type(QStringLiteral("30")).type(QStringLiteral("ค่าส่งของ"));
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_F7);
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_F5);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].figures.expectedCash(), m(470));

    QTest::keyClick(w.customerCodeEdit(), Qt::Key_F12);
    ASSERT_TRUE(w.countPanel()->isVisible());
    ASSERT_TRUE(w.countEdit(0)->hasFocus()) << "the count starts at the 1000 notes";
    // 4 x 100 and 3 x 20: 460.00, 10.00 short.
    QTest::keyClick(w.countEdit(2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.countEdit(2), QStringLiteral("4"));
    QTest::keyClick(w.countEdit(4), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.countEdit(4), QStringLiteral("3"));
    EXPECT_EQ(w.countTotalLabel()->text(), QStringLiteral("460.00"));
    prompter.yes();
    QTest::mouseClick(w.closeShiftButton(), Qt::LeftButton);
    EXPECT_FALSE(w.countPanel()->isVisible());
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[1].number, QStringLiteral("Z0001000001"));
    EXPECT_EQ(printed[1].counted->total() - printed[1].figures.expectedCash(), m(-10));
    EXPECT_EQ(prompter.texts().last(), ShiftText::CloseQuestion(m(460), m(-10)));
}

// Two stations close their shifts at the same moment, twice: each gets its own series without
// gaps.
TEST(TillShiftStations, TwoStationsClosingAtOnceKeepTheirOwnSeries) {
    TestDatabase t;
    PosShop::seed(t.db());
    std::atomic<int> numbered{0};
    t.faults().at(StoreFaults::Point::AfterNumbering, [&numbered] {
        ++numbered;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    QStringList numbers[2];
    const auto station = [&](int n) {
        const QString code = n == 0 ? QStringLiteral("A") : QStringLiteral("B");
        auto connection = t.connect(QStringLiteral("station"));
        ScriptedPrompter prompter;
        ProgramState program;
        program.loginName = QStringLiteral("cashier%1").arg(n);
        WorkflowSession session(*connection, prompter);
        TillShift shift(session, program, prompter);
        shift.setStation(code);
        for (int round = 0; round < 2; ++round) {
            prompter.type(QStringLiteral("100"));
            if (!shift.open())
                return;
            prompter.yes();
            CashCount c;
            c.pieces[2] = 1; // 100
            if (const auto z = shift.close(c))
                numbers[n] << z->number;
        }
    };
    std::thread first(station, 0);
    std::thread second(station, 1);
    first.join();
    second.join();
    t.faults().at(StoreFaults::Point::AfterNumbering, {});
    EXPECT_EQ(numbered.load(), 4);
    EXPECT_EQ(numbers[0],
              (QStringList{QStringLiteral("Z000A000001"), QStringLiteral("Z000A000002")}));
    EXPECT_EQ(numbers[1],
              (QStringList{QStringLiteral("Z000B000001"), QStringLiteral("Z000B000002")}));
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM zreport"), {}, "test").toInt(),
              4);
}

} // namespace
