// The notes' window of the document entry with real keys on real widgets: goods taken back
// from the tax invoice shown, and a debit note on it, each saved and printed.
#include "entryfixture.h"

#include "keyboard.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/sql.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One call of the note printer: the note's number, its kind, and whether the half-page button was
// used.
struct NotePrint {
    QString number;
    int kind = 0;
    bool halfPage = false;
};

// Each test builds its own Tmobile screen over a DocumentEntry with a fixed date, the shared
// prompter, and a note printer that appends to printed.
class NoteWindowTest : public ::testing::Test {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }

    // kind picks the document kind the screen enters; the screen is held in screen, so the
    // returned reference stays valid for the rest of the test.
    Tmobile& open(int kind) {
        program.edition = QStringLiteral("Ortiga");
        program.accessLevel = 1;
        program.loginName = QStringLiteral("clerk2");
        auto entry = std::make_unique<DocumentEntry>(EntryProgram::Retail, t.alias(), kind, program,
                                                     prompter);
        // A fixed date, so the sale and its notes are dated the same whatever day the test runs.
        entry->setClock([] { return QDate(2024, 2, 3); });
        entry->setNotePrinter([this](const QString& number, int k, bool half, const QSqlDatabase&) {
            printed << NotePrint{number, k, half};
        });
        screen = std::make_unique<Tmobile>(std::move(entry));
        screen->resize(1200, 760);
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }

    // What the window manager does with a window just shown (the offscreen platform does not).
    static void activate(QWidget* w) {
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Types into a cell of the note's lines as staff do: F2 on the cell, the text, Enter.
    static void typeCell(NoteWindow& w, int row, int column, const QString& text) {
        QTableWidget* table = w.linesTable();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table) << "no editor opened";
        // Ctrl+A selects what the editor already holds, so the typed text replaces it instead of
        // being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The item view takes what was typed once the events queued by Enter are run.
        QCoreApplication::processEvents();
    }

    // The cell must already hold an item, because item() gives null otherwise.
    QString cell(NoteWindow& w, int row, int column) const {
        return w.linesTable()->item(row, column)->text();
    }

    TestDatabase t;
    ProgramState program;
    ScriptedPrompter prompter;
    QList<NotePrint> printed;
    std::unique_ptr<Tmobile> screen;
};

TEST_F(NoteWindowTest, GoodsTakenBackAndADebitNoteOnTheTaxInvoiceShown) {
    {
        // Scoped so the desk that saves the sale is destroyed before the screen opens on the same
        // store.
        EntryDesk desk(t, 2);
        desk.start(QStringLiteral("00001"));
        desk.line(QStringLiteral("8850001"), QStringLiteral("4"));
        // A kind-2 sale of four units of 8850001, the first number of its series.
        ASSERT_EQ(desk.save(), QStringLiteral("VATS2000001"));
    }
    // Stock before the return, so the credit note's effect is checked as a difference of one unit.
    const double waterBefore = StockOnHand(t.db(), QStringLiteral("8850001"));
    Tmobile& w = open(2);
    ASSERT_EQ(w.numberEdit()->text(), QStringLiteral("VATS2000001"));
    ASSERT_TRUE(w.returnButton()->isVisible());
    ASSERT_TRUE(w.debitNoteButton()->isVisible());

    QTest::keyClick(w.returnButton(), Qt::Key_Space);
    NoteWindow* notes = w.noteWindow();
    ASSERT_TRUE(notes && notes->isVisible());
    activate(notes);
    EXPECT_EQ(notes->windowTitle(), QStringLiteral("รับคืนสินค้า / ใบลดหนี้"));
    EXPECT_EQ(notes->saleNumberEdit()->text(), QStringLiteral("VATS2000001"));
    ASSERT_EQ(notes->linesTable()->rowCount(), 1);
    EXPECT_EQ(cell(*notes, 0, NoteWindow::Left), QStringLiteral("4"));

    // More than was sold is refused and told; the cell keeps nothing.
    typeCell(*notes, 0, NoteWindow::Quantity, QStringLiteral("5"));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("คืนได้อีกไม่เกิน 4")))
        << prompter.last().toStdString();
    EXPECT_EQ(cell(*notes, 0, NoteWindow::Quantity), QString());
    typeCell(*notes, 0, NoteWindow::Quantity, QStringLiteral("1"));
    EXPECT_EQ(cell(*notes, 0, NoteWindow::Quantity), QStringLiteral("1"));
    // Printing stays disabled while the note is unsaved, and is used only after the save below.
    EXPECT_EQ(notes->amountLabel()->text(), QStringLiteral("10.70"));
    EXPECT_FALSE(notes->printFullButton()->isEnabled());

    // No reason: told, nothing saved, nothing asked.
    QTest::keyClick(notes->saveButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(), ReturnText::NoReason);
    typeText(notes->reasonEdit(), QStringLiteral("ขวดรั่ว"));
    prompter.yes().type(QStringLiteral("000001")); // issue it; the first credit note's number
    QTest::keyClick(notes->saveButton(), Qt::Key_Space);
    // The Yes and the first number were both used up by this one save.
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(prompter.last(),
              NoteDeskText::Saved(QStringLiteral("ใบลดหนี้"), QStringLiteral("VATS7000001")));
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850001")), waterBefore + 1);
    // Full page, then half page, each recorded once with the note's number and kind 7.
    QTest::keyClick(notes->printFullButton(), Qt::Key_Space);
    QTest::keyClick(notes->printHalfButton(), Qt::Key_Space);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].number, QStringLiteral("VATS7000001"));
    EXPECT_EQ(printed[0].kind, 7);
    EXPECT_FALSE(printed[0].halfPage);
    EXPECT_TRUE(printed[1].halfPage);
    // The check passes whether closing hid the window or dropped it.
    QTest::keyClick(notes->closeButton(), Qt::Key_Space);
    EXPECT_FALSE(w.noteWindow() && w.noteWindow()->isVisible());

    // The sale was priced 2.00 too low: a debit note, the question answered No first.
    QTest::keyClick(w.debitNoteButton(), Qt::Key_Space);
    // Fetched again, because closing may have dropped the first window.
    notes = w.noteWindow();
    ASSERT_TRUE(notes && notes->isVisible());
    activate(notes);
    EXPECT_EQ(notes->windowTitle(), QStringLiteral("ใบเพิ่มหนี้"));
    // Typed as 2, the value comes back with two decimals.
    typeCell(*notes, 0, NoteWindow::Value, QStringLiteral("2"));
    EXPECT_EQ(cell(*notes, 0, NoteWindow::Value), QStringLiteral("2.00"));
    EXPECT_EQ(notes->taxLabel()->text(), QStringLiteral("0.14"));
    typeText(notes->reasonEdit(), QStringLiteral("คิดราคาต่ำไป"));
    // With No to the question, the save stops and no kind-8 document is stored.
    prompter.no();
    QTest::keyClick(notes->saveButton(), Qt::Key_Space);
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT count(*) FROM invoice WHERE inv_type = '8'"),
                     {}, "test")
                  .toInt(),
              0);
    // Yes, then the debit series' first number.
    prompter.yes().type(QStringLiteral("000001"));
    QTest::keyClick(notes->saveButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(),
              NoteDeskText::Saved(QStringLiteral("ใบเพิ่มหนี้"), QStringLiteral("VATS8000001")));
    // Only the full page is printed, so the log grows from two to three.
    QTest::keyClick(notes->printFullButton(), Qt::Key_Space);
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[2].number, QStringLiteral("VATS8000001"));
    EXPECT_EQ(printed[2].kind, 8);
}

TEST_F(NoteWindowTest, ADeliveryOrderTakesReturnsByNumberButNoDebitNote) {
    // Kind 1 with nothing saved: returns are offered, debit notes are not.
    Tmobile& w = open(1);
    EXPECT_TRUE(w.returnButton()->isVisible());
    EXPECT_FALSE(w.debitNoteButton()->isVisible());
    QTest::keyClick(w.returnButton(), Qt::Key_Space);
    NoteWindow* notes = w.noteWindow();
    ASSERT_TRUE(notes);
    activate(notes);
    EXPECT_EQ(QApplication::focusWidget(), notes->saleNumberEdit())
        << "no sale shown: the number is asked";
    // A number that is not stored is refused, and with no sale shown nothing can be saved.
    typeText(notes->saleNumberEdit(), QStringLiteral("SALE1999999"));
    QTest::keyClick(notes->saleNumberEdit(), Qt::Key_Return);
    EXPECT_EQ(prompter.last(), ReturnText::NotFound.arg(QStringLiteral("SALE1999999")));
    EXPECT_FALSE(notes->saveButton()->isEnabled());
}

} // namespace
