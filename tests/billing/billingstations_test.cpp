// Two billing windows, each on its own connection to the one store, editing the state of one
// key: the second save over a state saved meanwhile is refused, and the first stays. The second
// window is a process of its own too, as a second machine is.
#include "billingfixture.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/billing/billingnotes.h"
#include "shopcore/billing/billingstore.h"
#include "shopcore/foundation/editguard.h"
#include "stationprocess.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace BillingFixture;

namespace {

const QDate July2547(2004, 7, 10);

struct Station {
    explicit Station(const TestDatabase& t) : flow(t.alias(), prompter) {
        flow.setClock([] { return July2547; });
        flow.start();
        flow.process();
    }
    ScriptedPrompter prompter;
    BillingNotes flow;
};

class BillingStations : public ::testing::TestWithParam<int> {};

TEST_P(BillingStations, ACashReceiptSavedMeanwhileIsNotReplacedByACheque) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200});
    Station a(t);
    Station b(t);
    ASSERT_EQ(a.flow.currentKeyRow()->key, QStringLiteral("04707100012"));
    a.flow.beginEdit();
    b.flow.beginEdit();
    ASSERT_TRUE(a.flow.editing() && b.flow.editing());

    Billing::PaymentDetails cash;
    cash.cash = Money::fromInt(300);
    cash.cashDate = QStringLiteral("20/07/2547");
    a.flow.setEditedState(1);
    a.flow.setPayment(cash);
    ASSERT_TRUE(a.flow.save()) << a.prompter.texts().join(QLatin1Char('|')).toStdString();

    QThread::msleep(GetParam());
    Billing::PaymentDetails cheque;
    cheque.cheque = Money::fromInt(300);
    cheque.chequeDate = QStringLiteral("31/07/2547");
    cheque.bank = QStringLiteral("กรุงไทย");
    cheque.chequeNumber = QStringLiteral("1234567");
    b.flow.setEditedState(2);
    b.flow.setPayment(cheque);
    EXPECT_FALSE(b.flow.save());
    const QString told = b.prompter.last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("SALE1000001: ได้รับเงินแล้ว"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("เงินสด: 300.00 วันที่ 20/07/2547")))
        << told.toStdString();
    // B shows what A saved; the store holds A's receipt.
    EXPECT_FALSE(b.flow.editing());
    EXPECT_EQ(b.flow.payment(), cash);
    EXPECT_EQ(b.flow.shownState(), 1);
    for (const char* number : {"SALE1000001", "SALE1000002"})
        EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QString::fromLatin1(number)), 1);
    EXPECT_EQ(*BillingStore(t.db()).payment(QStringLiteral("04707100012")), cash);

    // Edited again from there, B's change is taken.
    b.flow.beginEdit();
    b.flow.setEditedState(2);
    b.flow.setPayment(cheque);
    ASSERT_TRUE(b.flow.save()) << b.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(*BillingStore(t.db()).payment(QStringLiteral("04707100012")), cheque);
}

TEST_P(BillingStations, ADocumentRemovedMeanwhileRefusesTheKeysSave) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200});
    Station a(t);
    a.flow.beginEdit();
    const auto other = t.connect(QStringLiteral("station-b"));
    runSql(other->db(), QStringLiteral("DELETE FROM invoice WHERE inv_no = 'SALE1000002'"), "test");
    QThread::msleep(GetParam());
    a.flow.setEditedState(1);
    EXPECT_FALSE(a.flow.save());
    EXPECT_EQ(a.prompter.last(), EditGuard::goneMessage());
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 0);
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, BillingStations, ::testing::Values(0, 1000));

// B, on a machine of its own, takes a cheque while A has the key open: A's cash receipt is
// refused with the cheque shown. Then B opens the key while A edits again: A's save goes
// through, nothing having changed meanwhile, and B is refused.
TEST(BillingStationProcesses, TheSecondSaveIsRefusedAndNothingOfTheFirstIsLost) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200});
    const QString key = QStringLiteral("04707100012");
    // B lists the keys in the state they are in, and takes the cheque.
    const auto chequeAtB = [](const char* listed) {
        return QStringList{QStringLiteral("billing"),   QStringLiteral("2004-07-10"),
                           QString::fromLatin1(listed), QStringLiteral("2"),
                           QStringLiteral("cheque"),    QStringLiteral("300")};
    };
    Station a(t);
    ASSERT_EQ(a.flow.currentKeyRow()->key, key);
    a.flow.beginEdit();
    {
        StationProcess b(QStringLiteral(EDIT_STATION), chequeAtB("0"));
        ASSERT_EQ(b.opened(), QStringLiteral("editing ") + key);
        EXPECT_EQ(b.saveNow(), QStringList{QStringLiteral("saved ") + key});
    }
    Billing::PaymentDetails cash;
    cash.cash = Money::fromInt(300);
    cash.cashDate = QStringLiteral("20/07/2547");
    a.flow.setEditedState(1);
    a.flow.setPayment(cash);
    EXPECT_FALSE(a.flow.save());
    const QString told = a.prompter.last();
    EXPECT_TRUE(told.startsWith(EditGuard::changedOnSaveMessage())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("เช็ค: 300.00 วันที่ 10/07/2547 กรุงไทย")))
        << told.toStdString();
    EXPECT_EQ(a.flow.shownState(), 2);
    EXPECT_EQ(BillingStore(t.db()).payment(key)->cheque, Money::fromInt(300));
    EXPECT_EQ(BillingStore(t.db()).payment(key)->cash, Money());

    a.flow.beginEdit();
    StationProcess b(QStringLiteral(EDIT_STATION), chequeAtB("2"));
    ASSERT_EQ(b.opened(), QStringLiteral("editing ") + key);
    a.flow.setEditedState(1);
    a.flow.setPayment(cash);
    ASSERT_TRUE(a.flow.save()) << a.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    EXPECT_EQ(*BillingStore(t.db()).payment(key), cash);
    for (const char* number : {"SALE1000001", "SALE1000002"})
        EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QString::fromLatin1(number)), 1);
}

// Both machines have the key open, then both save at once or a second apart: exactly one save
// is taken (the first, when apart), the other is told, and the key holds the payment taken.
TEST_P(BillingStations, TwoMachinesSavingOneKeyTakeOneSaveOnly) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    const auto atB = [](const char* state, const char* how) {
        return QStringList{QStringLiteral("billing"), QStringLiteral("2004-07-10"),
                           QStringLiteral("0"),       QString::fromLatin1(state),
                           QString::fromLatin1(how),  QStringLiteral("100")};
    };
    const TwoStationOutcome out = SaveAtTwoStations(QStringLiteral(EDIT_STATION), atB("1", "cash"),
                                                    atB("2", "cheque"), GetParam());
    const int taken = ExpectOneTaken(out, GetParam());
    ASSERT_NE(taken, -1);
    const auto payment = BillingStore(t.db()).payment(QStringLiteral("04707100012"));
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->cash, taken == 0 ? Money::fromInt(100) : Money());
    EXPECT_EQ(payment->cheque, taken == 0 ? Money() : Money::fromInt(100));
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")),
              taken == 0 ? 1 : 2);
}

} // namespace
