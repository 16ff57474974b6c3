/*
 * Drives the register windows through real key presses and mouse clicks on their widgets, using a
 * test database and a scripted prompter that answers and records each question. The RegisterWindow
 * fixture builds a RegisterScreen from a register configuration, shows it and waits until it is
 * the active window, because every helper sends keys to whichever widget holds focus. Tests walk
 * the Enter order field by field, check which buttons are enabled in each state, and read back
 * what the store holds through stored(). The later tests open windows through the menu functions,
 * which return a guarded pointer, or null when the store cannot be reached.
 */
#include "registerfixture.h"

#include "shopcore/foundation/editguard.h"

#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/registers/productsearch.h"
#include "shopcore/registers/screens/productsearchscreen.h"
#include "shopcore/registers/screens/registerwindows.h"
#include "shopcore/ui/registerscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

// The register windows with real keys on real widgets.
namespace {

// Looks a child up by object name. A missing child records a non-fatal failure that names it, but
// the null pointer is still returned to the caller.
template <typename W = QWidget> W* child(QWidget& window, const QString& name) {
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Object name of the widget holding keyboard focus, or an empty string when none has it, so a lost
// focus fails the comparison as a mismatch.
QString focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Clicks the key on the focused widget, then processes events so that focus moves and slots run
// before the next check.
void press(int key) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QApplication::processEvents();
}

// Types into the focused entry as a keyboard with a Thai layout would.
void typeHere(const QString& text) {
    for (const QChar c : text) {
        // Focus is read for each character rather than once, so each character goes to whichever
        // widget holds focus at that moment.
        QWidget* w = QApplication::focusWidget();
        // ASCII characters go through keyClick as ordinary keys. Any other character, such as Thai
        // text, is sent as a press and a release with key code 0 that carry only the text, which
        // is what a line edit inserts.
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
}

// Owns the test database, the scripted prompter and the screen under test. Members are destroyed
// in reverse order, so the screen goes before the prompter and database it was built from.
class RegisterWindow : public ::testing::Test {
protected:
    TestDatabase t;
    ScriptedPrompter prompter;
    std::unique_ptr<RegisterScreen> screen;

    // Replaces any earlier screen, shows the new one and makes it active. The ASSERT records a
    // fatal failure if the window never becomes active, since key events are aimed at the focus
    // widget.
    void open(RegisterConfig config) {
        screen = std::make_unique<RegisterScreen>(std::move(config), t.db(), prompter);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    // Clicks a button by object name after checking that it exists and is enabled, then flushes
    // events so the click's effects are visible to the next expectation.
    void click(const QString& button) {
        QAbstractButton* b = child<QAbstractButton>(*screen, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Text the user sees in a register field: the current text of a combo box, and otherwise the
    // entry is cast to a line edit. It must only be called on fields of those two kinds.
    QString shown(const QString& field) {
        QWidget* w = screen->entry(field);
        if (auto* box = qobject_cast<QComboBox*>(w))
            return box->currentText();
        return static_cast<QLineEdit*>(w)->text();
    }
};

TEST_F(RegisterWindow, ProductAddedWithKeysFollowsTheEnterOrder) {
    open(productRegister());
    // Before Add, save is disabled and the code entry is read-only, so keys cannot change the
    // browsed record's code.
    EXPECT_FALSE(child(*screen, "saveButton")->isEnabled());
    EXPECT_TRUE(static_cast<QLineEdit*>(screen->entry("PRO_NO"))->isReadOnly());
    click("addButton");
    EXPECT_EQ(focused(), "PRO_NO");
    // While a record is being added, add and next are off, so browsing cannot leave the new
    // record.
    EXPECT_FALSE(child(*screen, "addButton")->isEnabled());
    EXPECT_FALSE(child(*screen, "nextButton")->isEnabled());

    typeHere("12345678901234"); // one character more than a code may have
    // Fourteen characters are typed and thirteen are kept, because the entry stops at its length
    // limit.
    EXPECT_EQ(shown("PRO_NO"), "1234567890123");
    const QStringList order = {"PRO_NAME", "PRO_UNIT", "PRO_GROUP", "PRO_BPRICE", "PRO_SPRICE"};
    const QStringList typed = {"ปากกา", "ด้าม", "PEN", "7", "120"};
    for (int i = 0; i < order.size(); ++i) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), order[i]);
        // Ctrl+A selects whatever the entry already holds, so the typed text replaces it instead
        // of being appended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeHere(typed[i]);
    }
    press(Qt::Key_Return);
    // Enter on the selling price moves on to PRO_SP2, and by then PRO_SP5 already shows the 120
    // typed as PRO_SPRICE.
    EXPECT_EQ(focused(), "PRO_SP2");
    EXPECT_EQ(shown("PRO_SP5"), "120");
    // From PRO_SP2 the Enter order runs to PRO_RORDER and WARN_TERM, then wraps back to PRO_NO.
    for (const char* next :
         {"PRO_SP3", "PRO_SP4", "PRO_SP5", "PRO_RORDER", "WARN_TERM", "PRO_NO"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), next);
    }
    // The balance label is blank for a new record and reads 0.00 once the record is saved.
    EXPECT_EQ(child<QLabel>(*screen, "balance")->text(), QString());
    click("saveButton");
    // No question is asked on saving. On failure, the last prompt text is printed to show why.
    EXPECT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    // The stored pro_sp4 of the new code is 120, the value typed as PRO_SPRICE.
    EXPECT_EQ(stored(t, "SELECT pro_sp4 FROM product WHERE pro_no = '1234567890123'").toDouble(),
              120.0);
    EXPECT_EQ(child<QLabel>(*screen, "balance")->text(), "0.00");
    EXPECT_TRUE(child(*screen, "addButton")->isEnabled());
}

TEST_F(RegisterWindow, NonNumericPriceKeepsTheCursorUntilCorrected) {
    product(t, "A1", "ปากกา");
    open(productRegister());
    click("editButton");
    screen->entry("PRO_BPRICE")->setFocus();
    typeHere("12x");
    // Tab tries to leave the entry. The price check refuses 12x, shows its prompt and keeps focus
    // in the entry.
    press(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(prompter.texts(), QStringList{"'12x' ไม่ใช่ตัวเลขที่ถูกต้อง"});
    EXPECT_EQ(focused(), "PRO_BPRICE");
    // Backspace removes the x and leaves 12, so the next Tab passes the check without another
    // prompt, and the count of questions stays at one.
    press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_NE(focused(), "PRO_BPRICE");
    click("cancelButton");
}

TEST_F(RegisterWindow, ALongerStoredCodeIsShownWhole) {
    // A 15-character code put straight into the store is displayed in full, while the same entry
    // still limits typing to 13 characters when adding.
    product(t, "885000000001234", "รหัสยาวจากที่อื่น");
    open(productRegister());
    EXPECT_EQ(shown("PRO_NO"), "885000000001234");
    click("addButton");
    typeHere("12345678901234");
    EXPECT_EQ(shown("PRO_NO"), "1234567890123");
    click("cancelButton");
}

TEST_F(RegisterWindow, DeleteIsAnsweredThroughTheQuestion) {
    product(t, "A1", "ปากกา");
    product(t, "A2", "ดินสอ");
    open(productRegister());
    EXPECT_EQ(shown("PRO_NO"), "A2");
    // The window opens on A2. no() answers the delete question with no, so both records remain.
    // After yes(), one record is removed and the window moves to the remaining A1.
    prompter.no();
    click("deleteButton");
    EXPECT_EQ(stored(t, "SELECT count(*) FROM product").toInt(), 2);
    prompter.yes();
    click("deleteButton");
    EXPECT_EQ(prompter.last(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(stored(t, "SELECT count(*) FROM product").toInt(), 1);
    EXPECT_EQ(shown("PRO_NO"), "A1");
}

TEST_F(RegisterWindow, EditShowsTheStoredRecordAndASaveOverAnotherStationsIsRefused) {
    product(t, "A1", "ปากกา", {{"PRO_SPRICE", 10.0}});
    // A second connection under another name acts as a second station writing the same product
    // record.
    auto stationB = t.connect(QStringLiteral("station-b"));
    const auto priceAtStationB = [&](double price) {
        Records::update(stationB->db(), QStringLiteral("Product"), {{"PRO_SPRICE", price}},
                        {{"PRO_NO", "A1"}}, "station B");
    };
    open(productRegister());
    // Station B's change to 12 is not shown until Edit rereads the record, so before that the form
    // keeps 10.00.
    priceAtStationB(12);
    EXPECT_EQ(shown("PRO_SPRICE"), "10.00");
    click("editButton");
    EXPECT_EQ(shown("PRO_SPRICE"), "12.00");

    screen->entry("PRO_NAME")->setFocus();
    typeHere(QStringLiteral("แดง"));
    // Station B changes the price again while this station is editing. The save is then refused
    // with the EditGuard message, the form reloads the stored 15.00 and the original name, and the
    // name typed here is never written.
    priceAtStationB(15);
    click("saveButton");
    EXPECT_EQ(prompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    EXPECT_EQ(shown("PRO_SPRICE"), "15.00");
    EXPECT_EQ(shown("PRO_NAME"), "ปากกา");
    EXPECT_TRUE(child<QAbstractButton>(*screen, "editButton")->isEnabled());
    EXPECT_EQ(stored(t, "SELECT pro_name FROM product").toString(), "ปากกา");
    EXPECT_DOUBLE_EQ(stored(t, "SELECT pro_sprice FROM product").toDouble(), 15.0);
}

TEST_F(RegisterWindow, CustomerEnterOrderRunsThroughTheCreditListAndDateMask) {
    open(customerRegister());
    click("addButton");
    typeHere("C0001"); // the sixth character cannot be typed
    EXPECT_EQ(shown("CUST_NO"), "C0001");
    // CUST_ADD3 is not in the Enter order: CUST_ADD2 leads straight to CUST_ADD4.
    for (const char* next : {"CUST_NAME", "CUST_ADD1", "CUST_ADD2", "CUST_ADD4", "CUST_ZIP",
                             "CUST_TEL", "CUST_FAX", "CUST_CRE"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), next);
    }
    // The credit text is typed into the combo instead of being chosen from its list. Enter still
    // moves on, but save later rejects the text.
    typeHere("30ว.");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "CUST_GROUP");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "CUST_BIRTH");
    // Home puts the cursor at the start of the date mask. The eight digits then fill it and the
    // mask supplies the separators.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    typeHere("05012547");
    EXPECT_EQ(shown("CUST_BIRTH"), "05/01/2547");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "CUST_CARD");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "CUST_BRANCH");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "CUST_NO");

    // Save refuses the typed credit text, shows its prompt and returns focus to CUST_CRE.
    click("saveButton");
    EXPECT_EQ(prompter.last(), "ข้อมูลเครดิตไม่ถูกต้อง");
    EXPECT_EQ(focused(), "CUST_CRE");
    auto* credit = child<QComboBox>(*screen, "CUST_CRE");
    credit->setCurrentIndex(credit->findText("30 ว."));
    // Emitting activated has the effect of a pick from the list, which moves focus on to
    // CUST_GROUP.
    emit credit->activated(credit->currentIndex()); // chosen from the list
    EXPECT_EQ(focused(), "CUST_GROUP");
    click("saveButton");
    // Concatenating the two columns checks the chosen credit text and the masked birth date in one
    // query.
    EXPECT_EQ(stored(t, "SELECT cust_cre || cust_birth FROM customer").toString(),
              "30 ว.05/01/2547");
    EXPECT_FALSE(child(*screen, "envelopeButton")->isEnabled()) << "no envelope printer yet";
}

TEST_F(RegisterWindow, SupplierSearchPanelFollowsTheTyping) {
    // Three suppliers whose code order differs from their name order, so the prior button after a
    // name search shows which order browsing uses.
    for (const auto& [code, name] :
         QList<QPair<QString, QString>>{{"00001", "มานี"}, {"00002", "กมล"}, {"00003", "ชูใจ"}})
        put(t, "Supply", {{"CUST_NO", code}, {"CUST_NAME", name}});
    open(supplierRegister());
    QWidget* panel = child(*screen, "searchPanel");
    EXPECT_FALSE(panel->isVisible());
    // Opening the search panel moves focus into its entry and disables add while the panel is
    // open.
    click("searchButton");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(focused(), "searchEntry");
    EXPECT_FALSE(child(*screen, "addButton")->isEnabled());
    // Each typed character searches at once, and one letter already moves the form to 00003.
    typeHere("ช");
    EXPECT_EQ(shown("CUST_NO"), "00003");
    auto* grid = child<QTableView>(*screen, "searchGrid");
    // The found record is expected at row 1 of the grid, and an empty model would give -1.
    EXPECT_EQ(grid->currentIndex().row(), grid->model()->rowCount() > 0 ? 1 : -1);
    // Enter closes the panel and keeps the found record in the form.
    press(Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(shown("CUST_NAME"), "ชูใจ");
    // Prior steps from 00003 to 00002, the neighbour in code order.
    click("priorButton");
    EXPECT_EQ(shown("CUST_NO"), "00002") << "browsing by code again";
}

TEST_F(RegisterWindow, OpeningTheSearchPanelKeepsTheFormItsSize) {
    product(t, "A1", "ปากกา");
    open(productRegister());
    QWidget* price = screen->entry("PRO_SPRICE");
    QWidget* name = screen->entry("PRO_NAME");
    // Measurements are taken before the panel opens: an entry's size, the vertical step between
    // two rows, and the window width.
    const QSize entrySize = price->size();
    const int gap = price->y() - name->y();
    const int width = screen->width();
    click("searchButton");
    QWidget* panel = child(*screen, "searchPanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(price->size(), entrySize);
    EXPECT_EQ(price->y() - name->y(), gap) << "rows keep their spacing";
    EXPECT_GT(screen->width(), width) << "the window grows for the panel";
    EXPECT_GE(panel->x(), price->geometry().right()) << "the panel beside the form";
    EXPECT_GE(panel->height(), 3 * entrySize.height()) << "a grid one can read";
    press(Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    // Closing with Enter also leaves the entry at its first size.
    EXPECT_EQ(price->size(), entrySize);
}

TEST_F(RegisterWindow, SalespersonDuplicateCodeKeepsTheCursorInTheCode) {
    put(t, "Sale", {{"SALE_NO", "S01"}, {"SALE_NAME", "สมชาย"}});
    open(salespersonRegister());
    click("addButton");
    // S01 already exists, so Enter on the code asks the duplicate question and keeps focus in
    // SALE_NO.
    typeHere("S01");
    press(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    EXPECT_EQ(focused(), "SALE_NO");
    typeHere("S02"); // the refused code is selected: typing replaces it
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "SALE_NAME");
    typeHere("สมหญิง");
    click("saveButton");
    EXPECT_EQ(stored(t, "SELECT sale_name FROM sale WHERE sale_no = 'S02'").toString(), "สมหญิง");
}

TEST(ProductSearchWindow, EnterSearchesAndTheModesRelabelTheEntry) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // P001 carries PRO_TOTAL 4, which the result grid later shows in column 2.
    product(t, "P001", "ปากกาแดง", {{"PRO_TOTAL", 4.0}});
    product(t, "P002", "ปากกาน้ำเงิน");
    ProductSearchScreen screen(t.db(), prompter);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_EQ(focused(), "searchEntry");
    EXPECT_TRUE(child<QRadioButton>(screen, "mode1")->isChecked());
    EXPECT_FALSE(child(screen, "printButton")->isEnabled());
    auto* grid = child<QTableView>(screen, "resultGrid");

    // Mode 2 relabels the entry for a part of a name, and its empty text lists both products.
    QTest::mouseClick(child(screen, "mode2"), Qt::LeftButton);
    EXPECT_EQ(screen.search().entryLabel(), "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา");
    EXPECT_EQ(grid->model()->rowCount(), 2) << "an empty part of a name lists everything";
    screen.findChild<QLineEdit*>("searchEntry")->setFocus();
    typeHere("แดง");
    EXPECT_EQ(grid->model()->rowCount(), 2) << "typing alone does not search";
    // Only Enter runs the search, which narrows the grid to the one matching row.
    press(Qt::Key_Return);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "4");
}

TEST(RegisterMenus, WindowsOpenOnTheirOwnConnectionAndReportAnUnreachableStore) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // The open functions take a parent, an alias and a prompter, and open their own connection.
    // The QPointer turns null once the window is deleted.
    QPointer<QWidget> window = openProductRegister(nullptr, t.alias(), prompter);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), " ทะเบียน สินค้า อะไหล่ และค่าบริการ");
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    window->close();
    // Closing a WA_DeleteOnClose window only posts a deferred delete. Sending the DeferredDelete
    // events runs it, so the QPointer can then be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // These open functions share one signature, so they are looped over as function pointers.
    // Their windows are closed without checking the deletion.
    for (auto open : {&openSupplierRegister, &openSalespersonRegister, &openProductSearch}) {
        QPointer<QWidget> w = open(nullptr, t.alias(), prompter);
        ASSERT_TRUE(w);
        w->close();
    }
    QPointer<QWidget> customers = openCustomerRegister(nullptr, t.alias(), prompter);
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->windowTitle(), " ทะเบียนลูกค้า");
    customers->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // None of these windows asked a question while opening or closing.
    EXPECT_TRUE(prompter.asked().isEmpty());

    // A copy of the alias points the SQLite driver at a folder that does not exist. Opening then
    // fails, returns null and reports through exactly one prompt.
    AliasEntry nowhere = t.alias();
    nowhere.driver = AliasEntry::Driver::Sqlite;
    nowhere.folder = t.folder() + QStringLiteral("/missing");
    EXPECT_EQ(openCustomerRegister(nullptr, nowhere, prompter), nullptr);
    EXPECT_EQ(prompter.asked().size(), 1);
}

TEST(RegisterPrinting, EnvelopeBarcodeSheetAndFoundListOpenTheirPreviews) {
    TestDatabase t;
    ScriptedPrompter prompter;
    put(t, "Customer", {{"CUST_NO", "C0001"}, {"CUST_NAME", "ร้านสมใจ"}, {"CUST_CRE", "สด"}});
    product(t, "8850000000010", "ปากกา");
    // Clicks a named push button inside the given window. The ASSERT only leaves the lambda, so a
    // missing or disabled button shows up as a failure and the loop body still goes on.
    const auto clickIn = [](QWidget* window, const char* button) {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b && b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    };
    // Each case pairs an open function with the button expected to open a report preview.
    // openCustomerRegister is wrapped in a captureless lambda, which converts to the same
    // function-pointer type as the other entries.
    const struct {
        QWidget* (*open)(QWidget*, const AliasEntry&, Prompter&);
        const char* button;
    } cases[] = {
        {[](QWidget* p, const AliasEntry& a, Prompter& q) { return openCustomerRegister(p, a, q); },
         "envelopeButton"},
        {openProductRegister, "barcodeButton"},
        {openProductSearch, "printButton"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags any failure in this pass with the button's name.
        SCOPED_TRACE(c.button);
        QPointer<QWidget> window = c.open(nullptr, t.alias(), prompter);
        ASSERT_TRUE(window);
        clickIn(window, c.button);
        // The preview is looked up among the window's descendants, so it must be created under the
        // window.
        EXPECT_NE(window->findChild<ReportPreview*>(), nullptr);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
}

} // namespace
