// The document-entry screen with real keys on real widgets.
#include "entryfixture.h"

#include "keyboard.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/sql.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a freshly seeded store. open(kind) builds a DocumentEntry at access level 1 with
// a fixed clock, and its printer records requests into printed instead of printing. It then wraps
// the entry in a Tmobile, shows it and waits for it to become active. screen is declared last, so
// it is destroyed before printed, prompter and program, which the entry and its printer lambda
// refer to.
class DocumentEntryScreenTest : public ::testing::Test {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }

    Tmobile& open(int kind) {
        program.edition = QStringLiteral("Ortiga");
        program.accessLevel = 1;
        auto entry = std::make_unique<DocumentEntry>(EntryProgram::Retail, t.alias(), kind, program,
                                                     prompter);
        // Dates and due dates come from PosShop::Now instead of today, so the expected texts hold
        // on any day.
        entry->setClock([] { return PosShop::Now.date(); });
        // The printer captures this and appends each request to printed, so a test can count print
        // requests and read their numbers without any page being produced.
        entry->setPrinter(
            [this](const EntryPrintRequest& request, const QSqlDatabase&) { printed << request; });
        screen = std::make_unique<Tmobile>(std::move(entry));
        screen->resize(1200, 760);
        screen->show();
        screen->activateWindow();
        // This is EXPECT and not ASSERT because a gtest ASSERT cannot return from a function that
        // returns a value. A window that never activates is reported here, and the key clicks that
        // follow then fail on their own.
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Enter ends each field, as a user would press it, and that Enter is what moves the focus on
    // to the next field.
    static void type(QWidget* w, const QString& text) {
        typeText(w, text);
        enter(w);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    TestDatabase t;
    ProgramState program;
    ScriptedPrompter prompter;
    QList<EntryPrintRequest> printed;
    std::unique_ptr<Tmobile> screen;
};

TEST_F(DocumentEntryScreenTest, AWholeTaxInvoiceByKeyboardAlone) {
    Tmobile& w = open(2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE "));
    // Before anything is added, the screen shows the seeded kind 2 document, which ends in 000000;
    // the save below takes 000001.
    EXPECT_EQ(w.numberEdit()->text(), QStringLiteral("VATS2000000"));
    EXPECT_TRUE(w.taxLabel()->isVisible());
    EXPECT_FALSE(w.addLineButton()->isVisible());

    QTest::keyClick(w.addButton(), Qt::Key_Space);
    EXPECT_EQ(focused(), w.partyCodeEdit());
    // A new document carries a TEMP number until the save gives it the next number of its series.
    EXPECT_TRUE(w.entry().number().startsWith(QStringLiteral("TEMP")));
    type(w.partyCodeEdit(), QStringLiteral("00020"));
    EXPECT_EQ(w.partyNameEdit()->text(), QStringLiteral("บริษัท เครดิต จำกัด"));
    // Entering party 00020 fills its name and its stored credit term, then hands the focus to the
    // staff list.
    EXPECT_EQ(w.termList()->currentText(), QStringLiteral("30 ว."));
    EXPECT_EQ(focused(), w.staffList());
    enter(w.staffList());
    ASSERT_TRUE(w.linePanel()->isVisible()) << "Enter in the staff list opens the first line";
    EXPECT_EQ(focused(), w.lineCodeEdit());

    type(w.lineCodeEdit(), QStringLiteral("8850001"));
    EXPECT_EQ(w.lineNameEdit()->text(), QStringLiteral("น้ำดื่ม 600 มล."));
    EXPECT_EQ(w.onHandEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(w.indicatorLabel()->text(), QStringLiteral(" ปรับ Stock สินค้า"));
    // The quantity follows the code, as a scanner's Enter expects; the serial number and the
    // second description come after it.
    EXPECT_EQ(focused(), w.quantityEdit());
    // Ctrl+A selects the quantity already in the field, so the typed "12" replaces it instead of
    // being appended to it.
    QTest::keyClick(w.quantityEdit(), Qt::Key_A, Qt::ControlModifier);
    type(w.quantityEdit(), QStringLiteral("12"));
    // A quantity of 12 reaches the 10-piece price level, so Enter on the quantity changes the
    // price to 9.00.
    EXPECT_EQ(w.priceEdit()->text(), QStringLiteral("9.00")) << "the price of the 10-piece level";
    EXPECT_EQ(focused(), w.serialEdit());
    type(w.serialEdit(), QStringLiteral("SN-1"));
    enter(w.detailEdit());
    EXPECT_EQ(focused(), w.priceEdit());
    enter(w.priceEdit());
    // Typing empty text only presses Enter, which leaves the line discount blank and moves on to
    // the OK button.
    type(w.lineDiscountEdit(), QString());
    EXPECT_EQ(focused(), w.lineOkButton());
    enter(w.lineOkButton());
    EXPECT_FALSE(w.linePanel()->isVisible());
    EXPECT_EQ(w.linesView()->model()->rowCount(), 1);
    // The amount is 12 x 9.00 = 108.00, and 108.00 plus 7% tax is 115.56.
    EXPECT_EQ(w.amountDueLabel()->text(), QStringLiteral("115.56"));

    QTest::keyClick(w.saveButton(), Qt::Key_Space);
    // If the save is refused, printing the prompter's texts shows which check stopped it.
    EXPECT_FALSE(w.entry().editing()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.numberEdit()->text(), QStringLiteral("VATS2000001"));
    // The serial number typed on the line is stored in invoice1's attrib column.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT attrib FROM invoice1"), {}, "t")),
              QStringLiteral("SN-1"));

    // Print button 0 goes through the recording printer, giving exactly one request that carries
    // the number just saved.
    QTest::keyClick(w.printButton(0), Qt::Key_Space);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].number, QStringLiteral("VATS2000001"));
}

TEST_F(DocumentEntryScreenTest, EnterOnAnEmptyCodeSearchesThePartiesAndEscapeComesBack) {
    Tmobile& w = open(1);
    QTest::keyClick(w.addButton(), Qt::Key_Space);
    // Enter on an empty party code does not look anything up; it switches to the party search page
    // and hides the toolbar.
    enter(w.partyCodeEdit());
    EXPECT_EQ(w.pages()->currentIndex(), int(DocumentEntry::Page::PartySearch));
    EXPECT_FALSE(w.toolbar()->isVisible());
    EXPECT_EQ(focused(), w.partySearchEdit());
    typeText(w.partySearchEdit(), QStringLiteral("บริษัท"));
    // Enter in the search field moves the focus to the use button, and Enter on that button brings
    // the found party back to the document page.
    enter(w.partySearchEdit());
    EXPECT_EQ(focused(), w.partyUseButton());
    enter(w.partyUseButton());
    EXPECT_EQ(w.pages()->currentIndex(), int(DocumentEntry::Page::Document));
    EXPECT_EQ(w.partyCodeEdit()->text(), QStringLiteral("00020"));

    QTest::keyClick(w.partyCodeEdit(), Qt::Key_A, Qt::ControlModifier);
    // "+" as a party code opens the quick-add page, which shows the highest existing code, 01000.
    type(w.partyCodeEdit(), QStringLiteral("+"));
    EXPECT_EQ(w.pages()->currentIndex(), int(DocumentEntry::Page::QuickAdd));
    EXPECT_EQ(w.lastCodeLabel()->text(), QStringLiteral("01000"));
    // Escape in quick-add's code field leaves without adding anyone and puts the focus back on the
    // party code.
    QTest::keyClick(w.quickAddEdit(PartyLookup::Field::Code), Qt::Key_Escape);
    EXPECT_EQ(w.pages()->currentIndex(), int(DocumentEntry::Page::Document));
    EXPECT_EQ(focused(), w.partyCodeEdit());
}

} // namespace
