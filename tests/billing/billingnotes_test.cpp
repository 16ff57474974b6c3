/*
 * Drives the billing windows end to end against a fresh test database: BillingNotes for collecting
 * from customers, ReceivedBills for paying suppliers, and BillingStore beneath them. Each test
 * seeds documents with the fixture and builds a flow with its clock pinned to a day in July 2547.
 * It then calls start() and process() and checks keys, documents, totals, prompts and stored rows.
 * Edits run beginEdit, then setEditedState or setPayment, then save or cancelEdit. The last tests
 * cover refusals under a lock or a missing document, and the month indexes.
 */
#include "billingfixture.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/billing/billingnotes.h"
#include "shopcore/billing/billingstore.h"
#include "shopcore/billing/receivedbills.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/storeerror.h"

#include <gtest/gtest.h>

using namespace BillingFixture;

namespace {

// QDate takes the Gregorian year; 2004 plus 543 gives the Buddhist year 2547 that the flows show.
// Every test's current month is therefore July 2547.
const QDate July2547(2004, 7, 10);

// Keeps the listed order, so comparing these lists also checks how the keys are sorted.
QStringList keysOf(const BillingFlow& flow) {
    QStringList keys;
    for (const Billing::KeyRow& k : flow.keys())
        keys << k.key;
    return keys;
}

// The document numbers listed under the current key, in order.
QStringList numbersOf(const BillingFlow& flow) {
    QStringList numbers;
    for (const Billing::KeyDocument& d : flow.documents())
        numbers << d.number;
    return numbers;
}

// prompter is declared before flow because members initialise in declaration order, and flow takes
// it in its constructor. The clock is set before start(), which picks the opening period from it.
struct Notes {
    explicit Notes(const TestDatabase& t) : flow(t.alias(), prompter) {
        flow.setClock([] { return July2547; });
        flow.start();
    }
    ScriptedPrompter prompter;
    BillingNotes flow;
};

TEST(BillingNotes, OpensOnTheCurrentMonthWithOnlyProcessingPossible) {
    TestDatabase t;
    Notes n(t);
    EXPECT_EQ(n.flow.dueFrom(), QStringLiteral("01/07/2547"));
    EXPECT_EQ(n.flow.dueTo(), QStringLiteral("31/07/2547"));
    EXPECT_EQ(n.flow.title(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
    // Until process() finds a key, printing and editing stay off.
    EXPECT_FALSE(n.flow.printEnabled());
    EXPECT_FALSE(n.flow.editEnabled());
    // A due-from date in another month moves the due-to date to the end of that month.
    n.flow.setDueFrom(QStringLiteral("10/02/2547"));
    // 2547 is 2004, a leap year, so February ends on the 29th.
    EXPECT_EQ(n.flow.dueTo(), QStringLiteral("29/02/2547"));
}

TEST(BillingNotes, ListsTheKeyOfItsPeriodAndStateOnly) {
    TestDatabase t;
    store(t.db(), {"SALE1000015", "00012", "15/07/2547", 1500.25});
    store(t.db(), {"SALE1000016", "00012", "20/07/2547", 499.75});
    store(t.db(), {"SALE1000017", "00012", "01/08/2547", 100});    // next month
    store(t.db(), {"SALE1000018", "00013", "16/07/2547", 300, 1}); // settled
    Notes n(t);
    // With the default state filter 0, only outstanding documents due in the opening month count.
    // The August document and the settled one drop out, which leaves two documents of 00012.
    n.flow.process();
    EXPECT_TRUE(n.prompter.texts().isEmpty());
    // After the leading 0, the key reads 47 and 07 for the year and month of the due dates, 1 for
    // the kind, then the party code 00012.
    ASSERT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707100012")});
    EXPECT_EQ(n.flow.keys().first().count, 2);
    // 1500.25 + 499.75 = 2000.00.
    EXPECT_EQ(n.flow.grandTotal().format(2), QStringLiteral("2,000.00"));
    EXPECT_EQ(numbersOf(n.flow),
              (QStringList{QStringLiteral("SALE1000015"), QStringLiteral("SALE1000016")}));
    EXPECT_TRUE(n.flow.printEnabled());
    EXPECT_TRUE(n.flow.editEnabled());

    // The filter "ได้รับเงินแล้ว" processes again at once.
    n.flow.setStateFilter(1);
    // Only the settled document of 00013 has state 1, and its due date keeps it inside the period.
    EXPECT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707100013")});

    // A period that ends before the 15th leaves the key out.
    n.flow.setStateFilter(0);
    n.flow.setDueTo(QStringLiteral("14/07/2547"));
    // Cleared so that the check below sees only this run's message.
    n.prompter.clear();
    n.flow.process();
    // Both documents fall due on or after the 15th, so none of them lies inside a period ending on
    // the 14th.
    EXPECT_TRUE(n.flow.keys().isEmpty());
    EXPECT_EQ(n.prompter.texts(), QStringList{QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..")});
    EXPECT_FALSE(n.flow.printEnabled());
}

TEST(BillingNotes, TheKeyOfCustomer00012DueMidJuly2547) {
    TestDatabase t;
    store(t.db(), {"SALE2000015", "00012", "15/07/2547", 1070});
    Notes n(t);
    // Kind choice 1 selects kind 2 documents (the SALE2 numbers) and changes the window title.
    n.flow.setKindChoice(1);
    EXPECT_EQ(n.flow.title(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบกำกับภาษี"));
    n.flow.process();
    EXPECT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707200012")});
}

TEST(BillingNotes, KindsOneAndTwoFallUnderTheirOwnKeys) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE2000001", "00012", "18/07/2547", 107});
    Notes n(t);
    n.flow.process();
    EXPECT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707100012")});
    EXPECT_EQ(numbersOf(n.flow), QStringList{QStringLiteral("SALE1000001")});
    // Changing the kind reprocesses at once, with no call to process() needed.
    n.flow.setKindChoice(1);
    EXPECT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707200012")});
    EXPECT_EQ(numbersOf(n.flow), QStringList{QStringLiteral("SALE2000001")});
}

TEST(BillingNotes, ADocumentMarkedBilledIsCountedButNotListed) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200, 0, 1});
    Notes n(t);
    n.flow.process();
    // The billed document adds to the key's count and to the grand total (100 + 200 = 300), while
    // keyTotal sums only the listed document.
    ASSERT_EQ(n.flow.keys().size(), 1);
    EXPECT_EQ(n.flow.keys().first().count, 2);
    EXPECT_EQ(n.flow.grandTotal().format(2), QStringLiteral("300.00"));
    EXPECT_EQ(numbersOf(n.flow), QStringList{QStringLiteral("SALE1000001")});
    EXPECT_EQ(n.flow.keyTotal().format(2), QStringLiteral("100.00"));
}

TEST(BillingNotes, CustomersAreListedByNameDescending) {
    TestDatabase t;
    // The names begin with the first and second letters of the Thai alphabet. Descending order
    // therefore puts 00002 first.
    store(t.db(), {"SALE1000001", "00001", "15/07/2547", 1}, QStringLiteral("ก ร้านแรก"));
    store(t.db(), {"SALE1000002", "00002", "15/07/2547", 2}, QStringLiteral("ข ร้านสอง"));
    Notes n(t);
    n.flow.process();
    EXPECT_EQ(keysOf(n.flow),
              (QStringList{QStringLiteral("04707100002"), QStringLiteral("04707100001")}));
}

TEST(BillingNotes, SettingAKeyPaidMovesItOutOfTheNotYetList) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200});
    store(t.db(), {"SALE1000003", "00013", "16/07/2547", 50}, QStringLiteral("ข้าวหอมการค้า"));
    Notes n(t);
    n.flow.process();
    // The default name stored for 00012 sorts after the 00013 name in descending order, so 00012's
    // key is listed first and is current.
    ASSERT_EQ(n.flow.currentKeyRow()->key, QStringLiteral("04707100012"));
    // While editing, printing stays disabled until the edit ends.
    n.flow.beginEdit();
    EXPECT_TRUE(n.flow.editing());
    EXPECT_FALSE(n.flow.printEnabled());
    n.flow.setEditedState(1);
    // save() writes the state to every document of the current key and to none of another key's
    // documents.
    ASSERT_TRUE(n.flow.save());
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 1);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000002")), 1);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000003")), 0);
    EXPECT_EQ(n.flow.shownState(), 1);
    // With filter 0 still on, the paid key drops out and only 00013's key remains.
    n.flow.process();
    EXPECT_EQ(keysOf(n.flow), QStringList{QStringLiteral("04707100013")});

    // "ยกเลิก" writes nothing.
    n.flow.beginEdit();
    n.flow.setEditedState(2);
    // cancelEdit discards the edited state 2 and shows the stored 0 again.
    n.flow.cancelEdit();
    EXPECT_EQ(n.flow.shownState(), 0);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000003")), 0);
}

TEST(BillingNotes, PaymentDetailsAreKeptWithTheKeyAndShownAgain) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    Billing::PaymentDetails paid;
    paid.cash = *Money::parse(QStringLiteral("40"));
    paid.cashDate = QStringLiteral("20/07/2547");
    paid.cheque = *Money::parse(QStringLiteral("60"));
    paid.chequeDate = QStringLiteral("31/07/2547");
    paid.bank = QStringLiteral("กรุงไทย");
    paid.branch = QStringLiteral("สีลม");
    paid.chequeNumber = QStringLiteral("1234567");
    {
        Notes n(t);
        n.flow.process();
        EXPECT_FALSE(n.flow.hasPaymentRecord());
        n.flow.beginEdit();
        n.flow.setEditedState(1);
        n.flow.setPayment(paid);
        ASSERT_TRUE(n.flow.save());
    }
    // Reads the single pbill row as a column map. An EXPECT inside the lambda records an empty
    // table without stopping the test.
    const QVariantMap record = [&] {
        QSqlQuery q = runSql(t.db(), QStringLiteral("SELECT * FROM pbill"), "test");
        EXPECT_TRUE(q.next());
        return rowOf(q);
    }();
    EXPECT_EQ(record.value(QStringLiteral("P_BILL")).toString(), QStringLiteral("04707100012"));
    EXPECT_EQ(record.value(QStringLiteral("CUST_NO")).toString(), QStringLiteral("00012"));
    // P_DATE holds the clock's day, not the cash or cheque date.
    EXPECT_EQ(record.value(QStringLiteral("P_DATE")).toString(), QStringLiteral("10/07/2547"));
    // Both flags read 1 when a cash amount of 40 and a cheque amount of 60 are given; M_PRICE
    // holds the cash amount.
    EXPECT_EQ(record.value(QStringLiteral("F_MONEY")).toInt(), 1);
    EXPECT_EQ(record.value(QStringLiteral("F_CHEQUE")).toInt(), 1);
    EXPECT_EQ(record.value(QStringLiteral("M_PRICE")).toDouble(), 40);

    // A new flow over the same store finds the key only under filter 1, because its document now
    // has state 1. It reads the saved details back field for field.
    Notes again(t);
    again.flow.setStateFilter(1);
    again.flow.process();
    EXPECT_TRUE(again.flow.hasPaymentRecord());
    EXPECT_EQ(again.flow.payment(), paid);

    // A second save changes the record, never adds another.
    again.flow.beginEdit();
    paid.bank = QStringLiteral("กสิกรไทย");
    again.flow.setPayment(paid);
    ASSERT_TRUE(again.flow.save());
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM pbill"), {}, "test").toInt(), 1);
    EXPECT_EQ(again.flow.payment().bank, QStringLiteral("กสิกรไทย"));
}

TEST(BillingNotes, AFailedSaveSaysWhyAndChangesNothing) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    Notes n(t);
    n.flow.process();
    n.flow.beginEdit();
    n.flow.setEditedState(1);
    Billing::PaymentDetails p;
    p.bank = QString(41, QChar(u'ก')); // wider than BANK
    n.flow.setPayment(p);
    // The failed save returns false and stays in editing so the input can be corrected, and it
    // shows exactly one message.
    EXPECT_FALSE(n.flow.save());
    EXPECT_TRUE(n.flow.editing());
    ASSERT_EQ(n.prompter.texts().size(), 1);
    EXPECT_TRUE(n.prompter.last().contains(QStringLiteral("ธนาคาร"))) // the field, named in Thai
        << n.prompter.last().toStdString();
    // Neither the document state nor a pbill row was written, so the state change and the payment
    // record fail together.
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 0);
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM pbill"), {}, "test").toInt(), 0);
}

// The key as "แก้ไข" read it: the documents all outstanding, no payment record yet.
QVariantMap outstanding(const QStringList& numbers) {
    // Every document is given state 0 with its other fields empty; std::nullopt stands for the
    // absent payment record.
    QList<Billing::KeyDocument> documents;
    for (const QString& n : numbers)
        documents << Billing::KeyDocument{n, {}, {}, {}, 0};
    return BillingStore::keyState(documents, std::nullopt);
}

// Another station holds one document of the key: the whole change is refused and every
// document keeps its state. On PostgreSQL the other station holds that one row; SQLite locks
// the whole store for a writer.
TEST(BillingStore, ALockOnOneDocumentLeavesEveryDocumentAsItWas) {
    TestDatabase t;
    for (const char* number : {"SALE1000001", "SALE1000002", "SALE1000003"})
        store(t.db(), {number, "00012", "15/07/2547", 100});
    // A second connection plays the other station.
    const auto other = t.connect(QStringLiteral("other station"));
    // Short timeouts make the blocked write fail after 300 ms on PostgreSQL or 100 ms on SQLite
    // instead of waiting indefinitely.
    if (TestDatabase::onPostgres())
        runSql(t.db(), QStringLiteral("SET lock_timeout TO 300"), "test");
    else
        runSql(t.db(), QStringLiteral("PRAGMA busy_timeout = 100"), "test");

    // The open transaction holds the lock until the ROLLBACK below.
    runSql(other->db(), QStringLiteral("BEGIN"), "test");
    if (TestDatabase::onPostgres())
        runSql(other->db(),
               QStringLiteral("SELECT fg_ok FROM invoice WHERE inv_no = 'SALE1000003' FOR UPDATE"),
               "test");
    else
        runSql(other->db(),
               QStringLiteral("UPDATE invoice SET cust_card = '1' WHERE inv_no = 'SALE1000003'"),
               "test");

    KeyStateChange change;
    change.key = QStringLiteral("04707100012");
    change.documents = {QStringLiteral("SALE1000001"), QStringLiteral("SALE1000002"),
                        QStringLiteral("SALE1000003")};
    change.state = 1;
    change.partyCode = QStringLiteral("00012");
    // saveState must throw a StoreError of kind Locked; if it returns normally, the test fails.
    try {
        BillingStore(t.db()).saveState(Billing::Side::Collection, change,
                                       outstanding(change.documents));
        ADD_FAILURE() << "saved over another station's lock";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Locked) << e.what();
    }
    // Ends the other station's transaction, which discards its UPDATE and releases its lock before
    // the states are read.
    runSql(other->db(), QStringLiteral("ROLLBACK"), "test");
    for (const QString& number : change.documents)
        EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), number), 0) << number.toStdString();
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM pbill"), {}, "test").toInt(), 0);

    // Once the lock is gone the same change goes through.
    EXPECT_EQ(BillingStore(t.db())
                  .saveState(Billing::Side::Collection, change, outstanding(change.documents))
                  .outcome,
              EditGuard::Outcome::Written);
    for (const QString& number : change.documents)
        EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), number), 1);
}

TEST(BillingStore, ADocumentGoneMeanwhileRefusesTheWholeChange) {
    TestDatabase t;
    // Only PURC3000001 exists; PURC3000002, named in the change, was never stored.
    store(t.db(), {"PURC3000001", "00001", "15/07/2547", 100});
    KeyStateChange change;
    change.key = QStringLiteral("04707300001");
    change.documents = {QStringLiteral("PURC3000001"), QStringLiteral("PURC3000002")};
    change.state = 1;
    // The Payment side works on purchase documents in Order0. The missing number yields Gone, and
    // the stored document keeps state 0.
    EXPECT_EQ(BillingStore(t.db())
                  .saveState(Billing::Side::Payment, change, outstanding(change.documents))
                  .outcome,
              EditGuard::Outcome::Gone);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("order0"), QStringLiteral("PURC3000001")), 0);
}

struct Bills {
    // Built like Notes: prompter first, then the flow with its clock set before start().
    explicit Bills(const TestDatabase& t) : flow(t.alias(), prompter) {
        flow.setClock([] { return July2547; });
        flow.start();
    }
    ScriptedPrompter prompter;
    ReceivedBills flow;
};

TEST(ReceivedBills, PurchasesDueInJuly2547InAnyState) {
    TestDatabase t;
    party(t.db(), QStringLiteral("Supply"), QStringLiteral("00001"),
          QStringLiteral("บริษัท ส่งดี จำกัด"));
    store(t.db(), {"PURC3000001", "00001", "15/07/2547", 100.004});
    store(t.db(), {"PURC3000002", "00001", "31/07/2547", 200.004, 1}); // a cash purchase
    store(t.db(), {"PURC3000003", "00002", "02/07/2547", 50});
    store(t.db(), {"PURC3000004", "00002", "02/08/2547", 70});
    store(t.db(), {"PURC4000001", "00001", "15/07/2547", 107});
    Bills b(t);
    // Month and year come from the clock, with the year in the Buddhist reckoning.
    EXPECT_EQ(b.flow.month(), 7);
    EXPECT_EQ(b.flow.year(), 2547);
    EXPECT_EQ(b.flow.title(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ"));
    EXPECT_EQ(b.flow.yearChoices().first(), QStringLiteral("2539"));
    EXPECT_EQ(b.flow.yearChoices().last(), QStringLiteral("2548"));
    // Lists kind 3 purchases due in July in any state. The August purchase and the kind 4 purchase
    // are left out.
    b.flow.process();
    // Newest key first: the supplier codes in descending order within the month.
    EXPECT_EQ(keysOf(b.flow),
              (QStringList{QStringLiteral("04707300002"), QStringLiteral("04707300001")}));
    for (const Billing::KeyRow& k : b.flow.keys())
        EXPECT_EQ(k.key.mid(1, 4), QStringLiteral("4707"));
    const Billing::KeyRow& s1 = b.flow.keys().at(1);
    // The name comes from the Supply record, not from the CUST_NAME stored on the documents, which
    // store() filled with its default.
    EXPECT_EQ(s1.partyName, QStringLiteral("บริษัท ส่งดี จำกัด"));
    EXPECT_EQ(s1.count, 2);
    // The sums added as they are: 100.004 + 200.004 + 50 = 350.008, shown 350.01.
    EXPECT_EQ(b.flow.grandTotal().format(2), QStringLiteral("350.01"));

    // Makes the second row, supplier 00001, the current key.
    b.flow.selectKey(1);
    EXPECT_EQ(numbersOf(b.flow),
              (QStringList{QStringLiteral("PURC3000001"), QStringLiteral("PURC3000002")}));

    // On this window, kind choice 1 lists kind 4.
    b.flow.setKindChoice(1);
    EXPECT_EQ(keysOf(b.flow), QStringList{QStringLiteral("04707400001")});
    // No kind 4 purchase falls due in August, so changing the month reprocesses and prompts
    // exactly once.
    b.flow.setMonth(8);
    EXPECT_EQ(b.prompter.texts(), QStringList{QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..")});
}

TEST(ReceivedBills, PayingAKeyWritesItsDocumentsAndItsRecordAtOnce) {
    TestDatabase t;
    store(t.db(), {"PURC3000001", "00001", "15/07/2547", 100});
    store(t.db(), {"PURC3000002", "00001", "20/07/2547", 200});
    Bills b(t);
    b.flow.process();
    b.flow.beginEdit();
    b.flow.setEditedState(1);
    Billing::PaymentDetails p;
    p.cheque = *Money::parse(QStringLiteral("300"));
    p.chequeNumber = QStringLiteral("7654321");
    p.bank = QStringLiteral("ไทยพาณิชย์");
    b.flow.setPayment(p);
    ASSERT_TRUE(b.flow.save());
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("order0"), QStringLiteral("PURC3000001")), 1);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("order0"), QStringLiteral("PURC3000002")), 1);
    // The record read back through BillingStore by key equals the details that were given.
    EXPECT_EQ(BillingStore(t.db()).payment(QStringLiteral("04707300001")), p);
    // Still listed: the window does not filter on the state.
    b.flow.process();
    EXPECT_EQ(b.flow.keys().size(), 1);
    EXPECT_EQ(b.flow.payment(), p);
}

} // namespace

namespace {

TEST(BillingStore, TheIndexesOfTheMonthAreInstalledAndServeTheQuery) {
    TestDatabase t;
    // On PostgreSQL, to_regclass is null for an unknown name; SQLite lists its indexes in
    // sqlite_master.
    const QString exists =
        TestDatabase::onPostgres()
            ? QStringLiteral("SELECT to_regclass(:N) IS NOT NULL")
            : QStringLiteral("SELECT COUNT(*) > 0 FROM sqlite_master WHERE type = 'index' AND "
                             "name = :N");
    for (const char* name : {"invoice_billing_due", "order0_billing_month"})
        EXPECT_TRUE(
            scalar(t.db(), exists, {{QStringLiteral("N"), QString::fromLatin1(name)}}, "test")
                .toBool())
            << name;
    // The upgrade step runs again without harm (a store upgraded half-way).
    Installer::upgradeSteps().at(2)(t.db()); // the step of version 4
    // The plan check below uses SQLite's EXPLAIN QUERY PLAN, so the test ends here on PostgreSQL.
    if (TestDatabase::onPostgres())
        return;
    // The substr pieces turn dd/mm/yyyy into yyyymmdd so that BETWEEN compares text in date order;
    // for example, 15/07/2547 becomes 25470715.
    QSqlQuery plan = runSql(
        t.db(),
        QStringLiteral("EXPLAIN QUERY PLAN SELECT p_bill FROM invoice WHERE fg_ok = 0 AND "
                       "substr(inv_no, 5, 1) = '1' AND (substr(due_date, 7, 4) || "
                       "substr(due_date, 4, 2) || substr(due_date, 1, 2)) BETWEEN '25470701' "
                       "AND '25470731'"),
        "test");
    QString steps;
    // Column 3 of each plan row is its detail text, which names any index the step uses.
    while (plan.next())
        steps += plan.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(steps.contains(QStringLiteral("invoice_billing_due"))) << steps.toStdString();
}

} // namespace
