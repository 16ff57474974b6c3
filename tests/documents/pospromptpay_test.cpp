// PromptPay at the till: the code for the amount due beside the cash, and one key when the
// transfer has arrived.
#include "posfixture.h"
#include "tillsale.h"

#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/pos/posstore.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/sql.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the invoice's id_code2, trimmed, which the tests compare with PaidByTransfer or with an
// empty string.
QString paidBy(const TestDatabase& t, const QString& number) {
    return textOf(scalar(t.db(), QStringLiteral("SELECT id_code2 FROM invoice WHERE inv_no = :NO"),
                         {{QStringLiteral("NO"), number}}, "test"))
        .trimmed();
}

class TillPromptPay : public ::testing::Test {
protected:
    void SetUp() override { PosShop::seed(t.db()); }
    TestDatabase t;
};

TEST_F(TillPromptPay, TheCodeIsForTheAmountDueAndTheTransferPaysTheSale) {
    // The receiver is stored with dashes. The expected payload is built from the digits alone.
    PosShop::setting(t.db(), "PP_ID", QStringLiteral("081-234-5678"));
    PosTill till(t, 2);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    EXPECT_TRUE(till->promptPayPayload().isEmpty()) << "no code before the payment step";
    const auto number = till.saveYes();
    ASSERT_TRUE(number);
    ASSERT_TRUE(till->paymentVisible());
    // Kind 2 adds 7 % tax, so the 10.00 bottle gives 10.70 due. The code is for exactly that
    // amount.
    EXPECT_EQ(till->promptPayPayload(),
              PromptPay::transferPayload(QStringLiteral("0812345678"), Money::fromDouble(10.7)));

    // Confirming the transfer pays the whole due. Received becomes 10.70 with 0.00 change, the
    // code is cleared, and the invoice is marked as paid by transfer.
    till->confirmTransfer();
    EXPECT_TRUE(till->paidByTransfer());
    EXPECT_TRUE(till->thankYouEnabled());
    EXPECT_EQ(till->changeText(), QStringLiteral("0.00"));
    EXPECT_EQ(till->receivedText(), QStringLiteral("10.70"));
    EXPECT_TRUE(till->promptPayPayload().isEmpty()) << "paid: the code goes";
    EXPECT_EQ(paidBy(t, *number), PaidByTransfer);

    till.prompter().yes();
    till->finish();
    ASSERT_EQ(till.printed().size(), 1);
    // The slip shows the transferred 10.70 as received, with zero change.
    EXPECT_EQ(till.printed()[0].received, Money::fromDouble(10.7));
    EXPECT_EQ(till.printed()[0].change, Money());
}

// No PP_ID is set here, so the payment step shows no code and the transfer key neither pays nor
// marks the invoice.
TEST_F(TillPromptPay, WithoutAReceiverOrAfterCashThereIsNoCodeAndNoTransfer) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    const auto number = till.saveYes();
    ASSERT_TRUE(number);
    EXPECT_TRUE(till->promptPayPayload().isEmpty());
    till->confirmTransfer();
    EXPECT_FALSE(till->paidByTransfer());
    EXPECT_FALSE(till->thankYouEnabled());
    EXPECT_EQ(paidBy(t, *number), QString());

    // Paid in cash: the transfer key does nothing.
    PosShop::setting(t.db(), "PP_ID", QStringLiteral("0812345678"));
    // Settings are read once when a till opens, so a new till is needed for it to see the receiver
    // just set.
    PosTill cash(t, 1);
    cash.customer(QStringLiteral("00001"));
    cash.scan(QStringLiteral("8850001"));
    const auto second = cash.saveYes();
    ASSERT_TRUE(second);
    EXPECT_FALSE(cash->promptPayPayload().isEmpty());
    // Cash of 20.00 against the 10.00 due (kind 1, no tax) pays the sale with 10.00 change and
    // removes the code.
    cash.received(QStringLiteral("20"));
    EXPECT_TRUE(cash->promptPayPayload().isEmpty());
    // After cash, the transfer key changes nothing: no transfer flag, the same change, and no mark
    // on the invoice.
    cash->confirmTransfer();
    EXPECT_FALSE(cash->paidByTransfer());
    EXPECT_EQ(cash->changeText(), QStringLiteral("10.00"));
    EXPECT_EQ(paidBy(t, *second), QString());
}

TEST_F(TillPromptPay, TheScreenShowsTheCodeAndF9ConfirmsTheTransfer) {
    PosShop::setting(t.db(), "PP_ID", QStringLiteral("0812345678"));
    ProgramState program;
    ScriptedPrompter prompter;
    const auto screen = tillScreen(t, program, prompter);
    Tpos2& w = *screen;
    ASSERT_NO_FATAL_FAILURE(showTill(w));
    OpenShift(t, w.sale().shift().station());

    keyInSale(w, QStringLiteral("00001"), {QStringLiteral("8850001")});
    prompter.yes();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    ASSERT_TRUE(w.paymentPanel()->isVisible());
    EXPECT_TRUE(w.promptPayCode()->isVisible());
    EXPECT_TRUE(w.promptPayHint()->isVisible());
    // Large enough to scan: some 200 pixels or more on a usual screen.
    EXPECT_GE(w.promptPayCode()->pixmap().width(), 150);
    ASSERT_TRUE(w.receivedEdit()->hasFocus());

    // F9 with an empty received field confirms the transfer for the whole due. The code is hidden
    // and Thank You takes the focus.
    QTest::keyClick(w.receivedEdit(), Qt::Key_F9);
    EXPECT_EQ(w.changeLabel()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w.thankYouButton()->isEnabled());
    EXPECT_TRUE(w.thankYouButton()->hasFocus());
    EXPECT_FALSE(w.promptPayCode()->isVisible());
    // The screen's sale is the first one saved after the seed, hence SALE1000001.
    EXPECT_EQ(paidBy(t, QStringLiteral("SALE1000001")), PaidByTransfer);
}

} // namespace
