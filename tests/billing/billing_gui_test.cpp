/*
 * GUI tests that drive the billing-notes and received-bills windows, mostly by keyboard, against a
 * test database seeded with documents. Each window wraps its workflow, which has a fixed clock, so
 * the default period and month are predictable. A ScriptedPrompter records every message instead
 * of showing it, so tests can assert on exact texts. Checks cover the Enter order between fields,
 * grid rows and totals after processing, and states read back from the database after a save. They
 * also cover refused entries left on screen and printing into a report preview.
 */
#include "billingfixture.h"
#include "keyboard.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/billing/screens/billingnoteswindow.h"
#include "shopcore/billing/screens/receivedbillswindow.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/preview/reportpreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace BillingFixture;

namespace {

// The clock is fixed before the workflow moves into the window, so the first period comes from it.
// The window must be exposed before simulated keys can reach it.
std::unique_ptr<BillingNotesWindow> notesWindow(const TestDatabase& t, Prompter& prompter) {
    auto flow = std::make_unique<BillingNotes>(t.alias(), prompter);
    flow->setClock([] { return QDate(2004, 7, 10); });
    auto w = std::make_unique<BillingNotesWindow>(std::move(flow));
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

TEST(BillingNotesWindowGui, ProcessesChoosesAKeyAndMarksItPaidByKeyboard) {
    TestDatabase t;
    // Two documents carry 00012 and one carries 00013, so processing gives two key rows. The grand
    // total is 100 + 200.50 + 50 = 350.50, and the first key's total is 100 + 200.50 = 300.50.
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    store(t.db(), {"SALE1000002", "00012", "16/07/2547", 200.5});
    store(t.db(), {"SALE1000003", "00013", "20/07/2547", 50}, QStringLiteral("ข้าวหอมการค้า"));
    ScriptedPrompter prompter;
    auto w = notesWindow(t, prompter);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
    EXPECT_EQ(w->dueFromEdit()->text(), QStringLiteral("01/07/2547"));
    EXPECT_EQ(w->dueToEdit()->text(), QStringLiteral("31/07/2547"));
    // Before any processing there is no chosen key, so every one of these actions starts disabled.
    for (QPushButton* b : {w->billingNoteButton(), w->receiptButton(), w->reportButton(),
                           w->editButton(), w->saveButton(), w->cancelButton()})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();

    // Enter runs from the period to "ประมวลผล", Space presses it.
    press(w->dueFromEdit(), Qt::Key_Return);
    EXPECT_TRUE(w->dueToEdit()->hasFocus());
    QTest::keyClick(w->dueToEdit(), Qt::Key_Return);
    EXPECT_TRUE(w->processButton()->hasFocus());
    QTest::keyClick(w->processButton(), Qt::Key_Space);
    ASSERT_EQ(w->keyGrid()->rowCount(), 2);
    EXPECT_EQ(w->keyGrid()->item(0, 1)->text(), QStringLiteral("04707100012"));
    EXPECT_EQ(w->grandTotalLabel()->text(), QStringLiteral("350.50"));
    EXPECT_EQ(w->documentGrid()->rowCount(), 2);
    EXPECT_EQ(w->documentGrid()->item(0, 0)->text(), QStringLiteral("SALE-1-000001"));
    EXPECT_EQ(w->keyTotalLabel()->text(), QStringLiteral("300.50"));
    EXPECT_TRUE(w->billingNoteButton()->isEnabled());

    // Down in the key grid shows the other key's documents.
    press(w->keyGrid(), Qt::Key_Down);
    EXPECT_EQ(w->documentGrid()->rowCount(), 1);
    EXPECT_EQ(w->keyTotalLabel()->text(), QStringLiteral("50.00"));
    press(w->keyGrid(), Qt::Key_Up);

    // "แก้ไข", the state "ได้รับเงินแล้ว", a cheque, "บันทึก".
    press(w->editButton());
    EXPECT_TRUE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->processButton()->isEnabled());
    EXPECT_TRUE(w->stateBox()->hasFocus());
    QTest::keyClick(w->stateBox(), Qt::Key_Down);
    EXPECT_EQ(w->stateBox()->currentIndex(), 1);
    w->chequeEdit()->setFocus();
    QTest::keyClicks(w->chequeEdit(), QStringLiteral("300.50"));
    QTest::keyClick(w->chequeEdit(), Qt::Key_Return);
    typeText(w->bankEdit(), QStringLiteral("กรุงไทย"));
    QTest::keyClick(w->bankEdit(), Qt::Key_Return);
    QTest::keyClick(w->branchEdit(), Qt::Key_Return);
    QTest::keyClicks(w->chequeNumberEdit(), QStringLiteral("1234567"));
    QTest::keyClick(w->chequeNumberEdit(), Qt::Key_Return);
    QTest::keyClick(w->chequeDateEdit(), Qt::Key_Return);
    EXPECT_TRUE(w->saveButton()->hasFocus());
    QTest::keyClick(w->saveButton(), Qt::Key_Space);
    // An empty prompter means the save raised no message; if it did, the last text is streamed
    // into the failure.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
    EXPECT_FALSE(w->flow().editing());
    // Both documents of the chosen key are stored with state 1, not only the row shown first.
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 1);
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000002")), 1);
    EXPECT_EQ(w->documentGrid()->item(0, 4)->text(), QStringLiteral("ได้รับเงินแล้ว"));
    EXPECT_EQ(w->flow().payment().bank, QStringLiteral("กรุงไทย"));

    // The next processing of "ยังไม่ดำเนินการ" leaves the paid key out; "ได้รับเงินแล้ว"
    // finds it with its cheque.
    press(w->processButton());
    EXPECT_EQ(w->keyGrid()->rowCount(), 1);
    press(w->filterButton(1));
    ASSERT_EQ(w->keyGrid()->rowCount(), 1);
    EXPECT_EQ(w->keyGrid()->item(0, 1)->text(), QStringLiteral("04707100012"));
    EXPECT_EQ(w->chequeNumberEdit()->text(), QStringLiteral("1234567"));
    EXPECT_EQ(w->chequeEdit()->text(), QStringLiteral("300.50"));
}

TEST(BillingNotesWindowGui, NothingFoundSaysSoAndTheNotePrintsToThePreview) {
    TestDatabase t;
    store(t.db(), {"SALE2000015", "00012", "15/07/2547", 1070});
    ScriptedPrompter prompter;
    auto w = notesWindow(t, prompter);
    press(w->processButton());
    // Under the default kind the single seeded document is not found. The result is exactly one
    // message, an empty key grid and no note to print.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..")});
    EXPECT_EQ(w->keyGrid()->rowCount(), 0);
    EXPECT_FALSE(w->billingNoteButton()->isEnabled());

    // The tax invoices hold the key; choosing the kind processes again.
    press(w->kindButton(1));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบกำกับภาษี"));
    // Choosing kind 1 changes the title, and processing again now finds the key.
    press(w->processButton());
    ASSERT_EQ(w->keyGrid()->rowCount(), 1);
    press(w->billingNoteButton());
    // openPreview returns the preview the note button opened. It is closed and events are
    // processed so it does not outlive the test.
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().documentNumber, QStringLiteral("0-47-07-2-00012"));
    preview->close();
    QApplication::processEvents();
}

TEST(BillingNotesWindowGui, ABadDueDateIsRefusedAndADueFromDateSetsTheMonthEnd) {
    TestDatabase t;
    ScriptedPrompter prompter;
    auto w = notesWindow(t, prompter);
    w->dueFromEdit()->setFocus();
    w->dueFromEdit()->selectAll();
    // Eight digits without separators are read as day, month and year. A valid due-from date sets
    // due-to to the last day of that month, here the 29th.
    QTest::keyClicks(w->dueFromEdit(), QStringLiteral("10022547"));
    QTest::keyClick(w->dueFromEdit(), Qt::Key_Return);
    EXPECT_EQ(w->dueToEdit()->text(), QStringLiteral("29/02/2547"));
    w->dueFromEdit()->setFocus();
    w->dueFromEdit()->selectAll();
    // An impossible day for the month is refused with one prompt, and the field returns to its
    // last valid value.
    QTest::keyClicks(w->dueFromEdit(), QStringLiteral("31022547"));
    QTest::keyClick(w->dueFromEdit(), Qt::Key_Return);
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(w->dueFromEdit()->text(), QStringLiteral("10/02/2547"));
}

// A payment no key can have is refused in Thai; the entry stays on the screen with the focus,
// the window keeps editing and nothing is stored. Then a sound amount is saved.
TEST(BillingNotesWindowGui, ANegativeOrOversizedPaymentIsRefusedAndKeptOnScreen) {
    TestDatabase t;
    store(t.db(), {"SALE1000001", "00012", "15/07/2547", 100});
    ScriptedPrompter prompter;
    auto w = notesWindow(t, prompter);
    press(w->processButton());
    ASSERT_EQ(w->keyGrid()->rowCount(), 1);
    press(w->editButton());
    QTest::keyClick(w->stateBox(), Qt::Key_Down);
    // The expected refusal is built from NumberRangeMessage for the paid-amount range rather than
    // written out.
    const QString refusal = NumberRangeMessage(NumberRange::PaidAmount);
    const struct {
        QLineEdit* edit;
        const char* text;
    } cases[] = {{w->cashEdit(), "-100"},
                 {w->chequeEdit(), "-0.01"},
                 {w->cashEdit(), "1000000000"},
                 {w->chequeEdit(), "1e300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter.clear();
        // Both payment fields are cleared each round, so only the case's own field holds a value.
        for (QLineEdit* e : {w->cashEdit(), w->chequeEdit()})
            e->clear();
        c.edit->setFocus();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.text));
        press(w->saveButton());
        EXPECT_EQ(prompter.texts(), QStringList{refusal});
        EXPECT_TRUE(w->flow().editing());
        EXPECT_TRUE(c.edit->hasFocus());
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.text));
        // State 0 confirms that nothing was stored for the refused amount.
        EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 0);
    }
    prompter.clear();
    w->cashEdit()->clear();
    w->chequeEdit()->clear();
    w->cashEdit()->setFocus();
    QTest::keyClicks(w->cashEdit(), QStringLiteral("100"));
    press(w->saveButton());
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
    EXPECT_FALSE(w->flow().editing());
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("invoice"), QStringLiteral("SALE1000001")), 1);
    // A valid 100 in cash saves, sets state 1 and becomes the cash the flow keeps.
    EXPECT_EQ(w->flow().payment().cash, Money::fromInt(100));
}

TEST(ReceivedBillsWindowGui, ChoosesAMonthAndRefusesAnAmountThatIsNoNumber) {
    TestDatabase t;
    store(t.db(), {"PURC3000001", "00001", "15/07/2547", 100});
    store(t.db(), {"PURC3000002", "00001", "15/08/2547", 200});
    ScriptedPrompter prompter;
    auto flow = std::make_unique<ReceivedBills>(t.alias(), prompter);
    flow->setClock([] { return QDate(2004, 7, 10); });
    ReceivedBillsWindow w(std::move(flow));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ"));
    // The month and year boxes start at the clock's month, and the year box's first and last items
    // fix its range.
    EXPECT_EQ(w.monthBox()->currentText(), QStringLiteral("07"));
    EXPECT_EQ(w.yearBox()->currentText(), QStringLiteral("2547"));
    EXPECT_EQ(w.yearBox()->itemText(0), QStringLiteral("2539"));
    EXPECT_EQ(w.yearBox()->itemText(w.yearBox()->count() - 1), QStringLiteral("2548"));
    EXPECT_EQ(w.grandTotalLabel()->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w.reportButton()->isEnabled());

    press(w.processButton());
    ASSERT_EQ(w.keyGrid()->rowCount(), 1);
    EXPECT_EQ(w.keyGrid()->item(0, 0)->text(), QStringLiteral("04707300001"));
    // The next month processes again at once.
    press(w.monthBox(), Qt::Key_Down);
    ASSERT_EQ(w.keyGrid()->rowCount(), 1);
    EXPECT_EQ(w.keyGrid()->item(0, 0)->text(), QStringLiteral("04708300001"));
    EXPECT_EQ(w.grandTotalLabel()->text(), QStringLiteral("200.00"));

    press(w.editButton());
    QTest::keyClick(w.stateBox(), Qt::Key_Down);
    w.cashEdit()->setFocus();
    QTest::keyClicks(w.cashEdit(), QStringLiteral("12a"));
    press(w.saveButton());
    // A non-number is refused in a message that names the typed text; editing continues and
    // nothing is stored. Cancel then ends editing, clears the cash field and enables the report
    // button.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("'12a' ไม่ใช่ตัวเลขที่ถูกต้อง")});
    EXPECT_TRUE(w.flow().editing());
    EXPECT_EQ(stateOf(t.db(), QStringLiteral("order0"), QStringLiteral("PURC3000002")), 0);
    press(w.cancelButton());
    EXPECT_FALSE(w.flow().editing());
    EXPECT_EQ(w.cashEdit()->text(), QString());
    EXPECT_TRUE(w.reportButton()->isEnabled());
}

} // namespace
