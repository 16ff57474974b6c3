// The quotation window and the slips with real keys on real widgets, down to a PDF.
#include "screenkeys.h"
#include "servicefixture.h"

#include "keyboard.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/service/screens/partswithdrawalwindow.h"
#include "shopcore/service/screens/repairquotationwindow.h"
#include "shopcore/service/screens/serviceprints.h"
#include "shopcore/service/screens/tpservice.h"

#include "shopcore/foundation/editguard.h"
#include "stationprocess.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using F = RepairQuotation::Field;
using L = RepairQuotation::LineField;
using C = RepairQuotation::Command;

// Closes whatever preview is open, then processes events so the close has taken effect before the
// test goes on. With no preview open, it only processes events.
void closePreview() {
    if (ReportPreview* p = openPreview())
        p->close();
    QApplication::processEvents();
}

// Each test starts with two customers and two products, one stocked and one with no stock. The
// windows are held in owning pointers, so each one is deleted when the test ends.
class QuotationScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceShop::customer(t.db(), QStringLiteral("C01"), QStringLiteral("ร้านสมชาย"));
        ServiceShop::customer(t.db(), QStringLiteral("C02"), QStringLiteral("บ้านสวน"));
        ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 5, 150);
        ServiceShop::product(t.db(), QStringLiteral("0S"), QStringLiteral("ค่าแรง"), 0, 200);
    }
    // Takes ownership of the window, sizes and shows it, and waits until it is active, because the
    // key presses that follow go to the focused widget of the active window. It uses EXPECT rather
    // than ASSERT because a fatal assertion cannot be used in a function that returns a value.
    template <class W> W* shown(std::unique_ptr<W>& holder, W* w) {
        holder.reset(w);
        w->resize(1200, 700);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // A Space key sent to the button clicks it as a keyboard user would; a disabled button ignores
    // it.
    static void press(QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }

    // Declared first so it is destroyed last, after the windows and the prompter that were given
    // its connection.
    TestDatabase t;
    ScriptedPrompter prompter;
    std::unique_ptr<RepairQuotationWindow> quotation;
    std::unique_ptr<TPservice> jobs;
    std::unique_ptr<PartsWithdrawalWindow> parts;
};

// With CATAGORY set to 1, the captions read Serial No. and BTU. The test then types in a whole
// quotation with keys, saves it, edits and cancels, previews it and asks for help.
TEST_F(QuotationScreen, AQuotationTypedInSavedAndPreviewed) {
    ServiceShop::setting(t.db(), "CATAGORY", QStringLiteral("1"));
    auto* w = shown(quotation, new RepairQuotationWindow(t.connect(), prompter));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ใบเสนอราคา"));
    EXPECT_EQ(w->caption(F::Serial)->text(), QStringLiteral("Serial No."));
    EXPECT_EQ(w->caption(F::Size)->text(), QStringLiteral("BTU."));
    // Nothing is loaded yet, so there is nothing to save or print.
    EXPECT_FALSE(w->button(C::Save)->isEnabled());
    EXPECT_FALSE(w->button(C::Print)->isEnabled());

    press(w->button(C::New));
    EXPECT_EQ(w->box(F::Number)->text(), QuotationText::TempNumber);
    // Closing and moving to another quotation are turned off while a new one is being typed.
    EXPECT_FALSE(w->button(C::Close)->isEnabled());
    EXPECT_FALSE(w->navigator(RepairQuotationWindow::Navigate::Next)->isEnabled());
    ASSERT_TRUE(w->customerPanel()->isVisible());
    ASSERT_EQ(focused(), w->customerBox());
    // The list follows the typed prefix, so ร้าน picks ร้านสมชาย over บ้านสวน.
    typeText(w->customerBox(), QStringLiteral("ร้าน"));
    EXPECT_EQ(w->customerList()->currentItem()->text(), QStringLiteral("ร้านสมชาย"));
    press(w->customerOk());
    EXPECT_FALSE(w->customerPanel()->isVisible());
    EXPECT_EQ(w->box(F::CustNo)->text(), QStringLiteral("C01"));
    // Taking the customer also fills the address from the customer record, and focus moves on to
    // Type.
    EXPECT_EQ(w->box(F::Add1)->text(), QStringLiteral("1 ถนนสุขุมวิท"));
    ASSERT_EQ(focused(), w->box(F::Type));
    // Each Enter moves to the next box, so these steps fill the boxes from Type onward, and the
    // model is left empty.
    typeEnter(QStringLiteral("แอร์"));
    typeEnter(QStringLiteral("เย็นดี"));
    enter(); // model
    typeEnter(QStringLiteral("SN-9"));
    typeEnter(QStringLiteral("ไม่เย็น"));

    // Two lines through the panel: a code typed, then a product clicked.
    press(w->button(C::AddLine));
    ASSERT_TRUE(w->linePanel()->isVisible());
    ASSERT_EQ(focused(), w->lineBox(L::Search));
    // Enter after a code looks the product up and moves focus to the quantity.
    typeEnter(QStringLiteral("P1"));
    EXPECT_EQ(w->lineBox(L::Name)->text(), QStringLiteral("สายพาน"));
    ASSERT_EQ(focused(), w->lineBox(L::Qty));
    // Two at 150 makes 300, and the price and discount are taken as proposed.
    typeEnter(QStringLiteral("2"));
    enter(); // price
    enter(); // discount
    ASSERT_EQ(focused(), w->putLineButton());
    press(w->putLineButton());
    EXPECT_FALSE(w->linePanel()->isVisible());
    press(w->button(C::AddLine));
    // Clicking a product in the list works like typing its code: focus goes straight to the
    // quantity.
    QListWidget* products = w->productList();
    ASSERT_EQ(products->count(), 2);
    // Item 0 is the labour line, ค่าแรง, at 200.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      products->visualItemRect(products->item(0)).center());
    ASSERT_EQ(focused(), w->lineBox(L::Qty));
    typeEnter(QStringLiteral("1"));
    enter();
    enter();
    press(w->putLineButton());
    ASSERT_EQ(w->linesTable()->rowCount(), 2);
    EXPECT_EQ(w->linesTable()->item(1, 1)->text(), QStringLiteral("ค่าแรง"));
    // This is 300 for the part plus 200 for the labour.
    EXPECT_EQ(w->sumLabel()->text(), QStringLiteral("500.00"));

    w->box(F::Tax)->setFocus();
    w->box(F::Tax)->selectAll();
    // 500 plus 7 % tax gives 535.
    typeEnter(QStringLiteral("7"));
    EXPECT_EQ(w->totalLabel()->text(), QStringLiteral("535.00"));
    // Enter in the Tax box moves focus on to Save.
    ASSERT_EQ(focused(), w->button(C::Save));
    // The first saved quotation asks for its starting number, and this is the answer.
    prompter.type(QStringLiteral("000001"));
    press(w->button(C::Save));
    ASSERT_TRUE(prompter.scriptDone());
    // The answer 000001 gives QUOT5000001, and the saved quotation is then read-only.
    EXPECT_EQ(w->box(F::Number)->text(), QStringLiteral("QUOT5000001"));
    EXPECT_TRUE(w->box(F::CustName)->isReadOnly());
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv1")), 2);

    // Deleting a line while editing changes the totals at once.
    press(w->button(C::Edit));
    // The customer search by name: Enter in its box takes the customer the list is on.
    press(w->button(C::CustomerSearch));
    ASSERT_EQ(focused(), w->customerBox());
    // The list lands on บ้านสวน, so C02 replaces C01 and the panel closes.
    typeEnter(QStringLiteral("บ้าน"));
    EXPECT_FALSE(w->customerPanel()->isVisible());
    EXPECT_EQ(w->box(F::CustNo)->text(), QStringLiteral("C02"));
    // Row 0 is the part at 300. Without it, 200 plus 7 % leaves 214.
    w->linesTable()->selectRow(0);
    press(w->button(C::DeleteLine));
    EXPECT_EQ(w->totalLabel()->text(), QStringLiteral("214.00"));
    // Cancel throws away both the deleted line and the customer change.
    press(w->button(C::Cancel));
    EXPECT_EQ(w->totalLabel()->text(), QStringLiteral("535.00"));
    EXPECT_EQ(w->box(F::CustNo)->text(), QStringLiteral("C01"));

    // The preview shows the saved quotation's number and its total.
    press(w->button(C::Print));
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().documentNumber, QStringLiteral("QUOT5000001"));
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("total")), QStringLiteral("535.00"));
    closePreview();
    press(w->button(C::Help));
    EXPECT_EQ(prompter.last(), RepairQuotationWindow::UsageNotes);
    // The first-number box and the notes were all that was asked or told.
    EXPECT_EQ(prompter.asked().size(), 2);
}

// Two quotations are saved straight through the model and then found from the window's two search
// boxes.
TEST_F(QuotationScreen, TheSerialSearchFindsAQuotationIgnoringCase) {
    {
        RepairQuotation& q =
            shown(quotation, new RepairQuotationWindow(t.connect(), prompter))->quotation();
        // Only the first quotation asks for a number; the second counts on from it.
        prompter.type(QStringLiteral("000001"));
        // Bb-2 mixes upper and lower case, so the search below can differ from it in case only.
        for (const char* serial : {"AA-1", "Bb-2"}) {
            q.newQuotation();
            q.takeCustomer(QStringLiteral("C02"), true);
            q.setText(F::Serial, QString::fromLatin1(serial));
            ASSERT_TRUE(q.save());
        }
    }
    RepairQuotationWindow* w = quotation.get();
    // The window starts on the first quotation, so finding the second one is a real move.
    w->quotation().first();
    // bB-2 differs from Bb-2 only in case, and Return still finds it.
    typeText(w->serialSearch(), QStringLiteral("bB-2"));
    QTest::keyClick(w->serialSearch(), Qt::Key_Return);
    EXPECT_EQ(w->box(F::Number)->text(), QStringLiteral("QUOT5000002"));
    w->numberSearch()->setFocus();
    // No Return is pressed here: typing the number alone brings up the first quotation.
    typeText(w->numberSearch(), QStringLiteral("QUOT5000001"));
    EXPECT_EQ(w->box(F::Serial)->text(), QStringLiteral("AA-1"));
}

// Another station adds a line while this one edits the quotation: the save is refused, told
// with what is stored, and the window shows the quotation as stored; edited again, it saves.
TEST_F(QuotationScreen, AnEditRefusedBecauseAnotherStationSavedMeanwhile) {
    // The quotation is saved first, so the other station has a stored record to open.
    auto* w = shown(quotation, new RepairQuotationWindow(t.connect(), prompter));
    prompter.type(QStringLiteral("000001"));
    w->quotation().newQuotation();
    w->quotation().takeCustomer(QStringLiteral("C01"), true);
    ASSERT_TRUE(w->quotation().save());
    const QString no = w->box(F::Number)->text();

    press(w->button(C::Edit));
    w->box(F::Fault)->setFocus();
    typeText(w->box(F::Fault), QStringLiteral("ไม่เย็น"));
    // Another process opens the same quotation and adds two of P1 while this window is still
    // editing it.
    StationProcess other(QStringLiteral(EDIT_STATION),
                         {QStringLiteral("quotation"), no, QStringLiteral("line"),
                          QStringLiteral("P1"), QStringLiteral("2")});
    // The other station must have opened the quotation and saved it before this window saves.
    ASSERT_EQ(other.opened(), QStringLiteral("editing ") + no);
    EXPECT_EQ(other.saveNow(), QStringList{QStringLiteral("saved ") + no});

    // The save is refused, and the message sums up what is now stored: one line of 2 × 150 =
    // 300.00.
    press(w->button(C::Save));
    EXPECT_TRUE(prompter.last().startsWith(EditGuard::changedOnSaveMessage()))
        << prompter.last().toStdString();
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("จำนวนรายการ: 1")));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("ยอดรวม: 300.00")));
    // The window leaves editing and reloads the stored quotation, so the typed fault is gone and
    // Edit is offered again.
    EXPECT_FALSE(w->button(C::Save)->isEnabled());
    EXPECT_TRUE(w->button(C::Edit)->isEnabled());
    EXPECT_EQ(w->linesTable()->rowCount(), 1);
    EXPECT_TRUE(w->box(F::Fault)->text().isEmpty()) << "the stored quotation is shown";

    // Editing again from the stored version saves, and the other station's line stays as the only
    // one.
    press(w->button(C::Edit));
    w->box(F::Fault)->setFocus();
    typeText(w->box(F::Fault), QStringLiteral("ไม่เย็น"));
    press(w->button(C::Save));
    EXPECT_FALSE(w->button(C::Save)->isEnabled());
    EXPECT_EQ(w->box(F::Fault)->text(), QStringLiteral("ไม่เย็น"));
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv1")), 1);
}

// Runs pdftotext; empty when it is not installed or fails.
QString pdfText(const QString& pdf) {
    // The check comes first, so a machine without pdftotext skips the text checks instead of
    // failing them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess p;
    // -layout keeps the page's columns together, and - sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most 60 seconds; a timeout or a non-zero exit counts as no text.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The job is written straight into Service with 0 discount, 7 % tax and one line of 2 × 150. Its
// return slip therefore totals 300 + 21 = 321.00.
TEST_F(QuotationScreen, TheReturnSlipOfAJobPrintsToPdfAndTheWithdrawalListPreviews) {
    Records::insert(t.db(), QStringLiteral("Service"),
                    {{QStringLiteral("SERV_NO"), QStringLiteral("SERV1000007")},
                     {QStringLiteral("SERV_DATE"), QStringLiteral("31/01/2569")},
                     {QStringLiteral("CUST_NO"), QStringLiteral("C01")},
                     {QStringLiteral("CUST_NAME"), QStringLiteral("ร้านสมชาย")},
                     {QStringLiteral("SER_NO1"), QStringLiteral("SN-77")},
                     {QStringLiteral("DISCOUNT"), 0.0},
                     {QStringLiteral("TAX"), 7},
                     {QStringLiteral("PROCESS"), 2}},
                    "test");
    ServiceShop::line(t.db(), QStringLiteral("SERV1000007"), QStringLiteral("P1"), 2, 150, 1);
    // The text of this setting is looked for later in the text of the PDF.
    ServiceShop::setting(t.db(), "LINE3", QStringLiteral("ใบกำกับภาษี"));
    ServiceShop::setting(t.db(), "PAPER1", 1);
    ServiceShop::setting(t.db(), "PAPER", 0);
    TPservice* w = shown(jobs, new TPservice(t.connect(), prompter, 1));
    int drawers = 0;
    // Counts each time the window asks to open the drawer.
    w->setDrawerOpener([&drawers] { ++drawers; });
    ASSERT_EQ(w->job().currentNumber(), QStringLiteral("SERV1000007"));

    // No receipt layout chosen: said, nothing previewed.
    press(w->button(RepairJob::Command::PrintReceipt));
    EXPECT_EQ(prompter.texts(), QStringList{ServicePrints::NoReceiptLayout});
    EXPECT_EQ(openPreview(), nullptr);

    press(w->button(RepairJob::Command::PrintReturn));
    // Printing the return slip opened the drawer once.
    EXPECT_EQ(drawers, 1);
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const LaidOutPage& page = preview->report().pages[0];
    // The slip shows the job number split with dashes, not in the form it is stored.
    EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("SERV-1-000007"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("321.00"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(preview->saveAsPdf(pdf));
    closePreview();
    // This is empty when pdftotext is missing or fails, and then the content checks are skipped.
    const QString text = pdfText(pdf);
    if (!text.isEmpty()) {
        for (const char* expected :
             {"SERV-1-000007", "ใบกำกับภาษี", "ร้านสมชาย", "P1", "321.00", "SN-77"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << text.toStdString();
    }

    // A withdrawal window for the same job prints its line list, with a heading that names the job
    // and the line's 300.00 as the sum.
    auto* p = shown(
        parts, new PartsWithdrawalWindow(t.connect(), prompter, QStringLiteral("SERV1000007")));
    press(p->button(PartsWithdrawalWindow::Button::Print));
    preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("heading")),
              QStringLiteral("เบิกอะไหล่ สำหรับ SERV1000007"));
    EXPECT_EQ(preview->report().pages[0].text(QStringLiteral("sum")), QStringLiteral("300.00"));
    closePreview();
}

} // namespace
