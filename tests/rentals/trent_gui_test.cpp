// The counter window with real keys on real widgets: every key goes to the widget that has
// the focus, as at the shop's keyboard and scanner.
#include "counterfixture.h"
#include "keyboard.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/rentals/rentalstore.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/rentals/screens/trent.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace RentalShop;

// Opens the counter window over a seeded test database. Answers to prompts are scripted, and the
// clock can be set by the test.
class RentScreenTest : public ::testing::Test {
protected:
    void SetUp() override { seed(t.db()); }

    // The access level is set before the counter is built. The clock reads today at each call, so
    // a test moves today before calling open. The window is shown and activated so that QTest keys
    // reach the focused widget.
    TRent& open(int level = 1) {
        program.accessLevel = level;
        auto counter = std::make_unique<RentalCounter>(t.alias(), program, prompter);
        counter->setClock([this] { return today; });
        screen = std::make_unique<TRent>(std::move(counter));
        screen->resize(1200, 760);
        screen->show();
        screen->activateWindow();
        // EXPECT rather than ASSERT, so open still returns the screen even when activation fails.
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }

    TestDatabase t;
    ProgramState program;
    ScriptedPrompter prompter;
    QDate today = Today;
    std::unique_ptr<TRent> screen;
};

TEST_F(RentScreenTest, RentingWithTheKeyboardOnly) {
    TRent& w = open();
    // The member field takes the first keys. The item field stays read-only and finishing stays
    // disabled until a member is accepted.
    EXPECT_EQ(focused(), w.memberEdit());
    EXPECT_TRUE(w.itemEdit()->isReadOnly());
    EXPECT_FALSE(w.finishButton()->isEnabled());
    EXPECT_EQ(w.finishButton()->text(), RentalText::FinishStart);

    keys(QStringLiteral("M001"));
    enter();
    EXPECT_EQ(focused(), w.itemEdit());
    // Once a member is accepted, that member's field is locked and return mode can no longer be
    // chosen.
    EXPECT_TRUE(w.memberEdit()->isReadOnly());
    EXPECT_FALSE(w.modeButton(RentalMode::Return)->isEnabled());
    EXPECT_EQ(w.finishButton()->text(), RentalText::FinishRent);
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("hint"))->isVisible());

    keys(QStringLiteral("DVD001"));
    enter();
    // "*" asks for the number of copies, Enter takes it, the scanner gives the code.
    keys(QStringLiteral("*"));
    EXPECT_EQ(focused(), w.quantityEdit());
    // Backspace, then 2, sets two copies for the next scanned code.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    keys(QStringLiteral("2"));
    enter();
    EXPECT_EQ(focused(), w.itemEdit());
    // The lower-case code from the scanner is taken as the same item.
    keys(QStringLiteral("dvd001"));
    enter();

    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
    // Two rows: one copy and then two copies, three out in all. Deposits are 150 and the amount is
    // 60, so the big total reads 60 + 150 = 210.
    ASSERT_EQ(w.linesView()->model()->rowCount(), 2);
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 3);
    EXPECT_EQ(w.display("copies")->text(), QStringLiteral("3"));
    EXPECT_EQ(w.display("deposits")->text(), QStringLiteral("150.00"));
    EXPECT_EQ(w.display("amount")->text(), QStringLiteral("60.00"));
    EXPECT_EQ(w.bigTotal()->text(), QStringLiteral("210.00"));
    // Quit stays disabled while lines are on screen.
    EXPECT_FALSE(w.quitButton()->isEnabled());
    EXPECT_EQ(w.itemEdit()->text(), QString());
    EXPECT_EQ(focused(), w.itemEdit());

    // No copy left: told so, nothing stored.
    keys(QStringLiteral("DVD001"));
    enter();
    // A fourth copy is refused with one prompt, and the stored line count stays at 2.
    EXPECT_EQ(prompter.texts(), QStringList{RentalText::NotEnoughStock});
    EXPECT_EQ(lineCount(t.db()), 2);

    // "/" opens the panel on the current line; editing puts the cursor on the deposit.
    keys(QStringLiteral("/"));
    EXPECT_TRUE(w.linePanel()->isVisible());
    alt(QChar(0x0E01)); // แ&ก้ไข
    EXPECT_EQ(focused(), w.panelEdit(RentalCounter::Deposit));
    // The current line is the two-copy line. Setting its deposit to 0 takes 100 off and leaves 50.
    w.panelEdit(RentalCounter::Deposit)->selectAll();
    keys(QStringLiteral("0"));
    alt(QChar(0x0E17)); // บัน&ทึก
    EXPECT_FALSE(w.linePanel()->isVisible());
    EXPECT_EQ(focused(), w.itemEdit());
    EXPECT_EQ(w.display("deposits")->text(), QStringLiteral("50.00"));
}

// A negative or oversized deposit typed into the panel is refused in Thai: the panel stays
// open with the entry and the focus on it, and the stored line keeps its deposit.
TEST_F(RentScreenTest, ANegativeDepositIsRefusedAndKeptOnScreen) {
    TRent& w = open();
    keys(QStringLiteral("M001"));
    enter();
    keys(QStringLiteral("DVD001"));
    enter();
    ASSERT_EQ(w.linesView()->model()->rowCount(), 1);
    // The stored line's id lets the test read the database directly after each refusal.
    const qint64 id = screen->counter().lines()->at(0).id;
    keys(QStringLiteral("/"));
    alt(QChar(0x0E01)); // แ&ก้ไข
    QLineEdit* deposit = w.panelEdit(RentalCounter::Deposit);
    // One value below the paid-amount range and one above it.
    for (const char* text : {"-50", "1000000000"}) {
        SCOPED_TRACE(text);
        prompter.clear();
        ASSERT_EQ(focused(), deposit);
        deposit->selectAll();
        keys(QString::fromLatin1(text));
        alt(QChar(0x0E17)); // บัน&ทึก
        // Each refusal gives exactly one range prompt. The typed text, the stored deposit of 50
        // and the on-screen total all stay as they were.
        EXPECT_EQ(prompter.texts(), QStringList{NumberRangeMessage(NumberRange::PaidAmount)});
        EXPECT_TRUE(w.linePanel()->isVisible());
        EXPECT_EQ(deposit->text(), QString::fromLatin1(text));
        EXPECT_EQ(RentalStore(t.db()).line(id)->earn, Money::fromInt(50));
        EXPECT_EQ(w.display("deposits")->text(), QStringLiteral("50.00"));
    }
    // A value inside the range is saved, and the panel closes.
    deposit->selectAll();
    keys(QStringLiteral("20"));
    alt(QChar(0x0E17));
    EXPECT_FALSE(w.linePanel()->isVisible());
    EXPECT_EQ(RentalStore(t.db()).line(id)->earn, Money::fromInt(20));
}

TEST_F(RentScreenTest, ReturningALateLineWithTheKeyboardOnly) {
    // A line dated today for member M001, which the counter then sees three days later.
    const qint64 id = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                                        QStringLiteral("1"), Today, QStringLiteral("RENT2000001"));
    today = Today.addDays(3); // two days late
    // At level 5 the panel offers return but not delete.
    TRent& w = open(5);
    alt(QChar(0x0E04)); // &คืน(ระหว่าง)
    EXPECT_TRUE(w.modeButton(RentalMode::Return)->isChecked());
    EXPECT_EQ(focused(), w.memberEdit());
    keys(QStringLiteral("M001"));
    enter();
    EXPECT_EQ(w.finishButton()->text(), RentalText::FinishReturn);
    ASSERT_EQ(w.linesView()->model()->rowCount(), 1);

    keys(QStringLiteral("DVD001"));
    enter();
    ASSERT_TRUE(w.linePanel()->isVisible());
    EXPECT_FALSE(w.panelButton("delete")->isEnabled()); // level 5
    EXPECT_TRUE(w.panelButton("return")->isEnabled());
    EXPECT_FALSE(w.quitButton()->isEnabled());

    alt(QChar(0x0E04)); // &คืน: the mode choice is off while a customer is on screen
    EXPECT_EQ(focused(), w.panelEdit(RentalCounter::Returned));
    // The panel comes filled in: status 3, two days late, a fine of 20.00. The price cannot be
    // edited.
    EXPECT_EQ(w.panelEdit(RentalCounter::Status)->text(), QStringLiteral("3"));
    EXPECT_EQ(w.panelEdit(RentalCounter::DaysLate)->text(), QStringLiteral("2"));
    EXPECT_EQ(w.panelEdit(RentalCounter::Fine)->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(w.panelEdit(RentalCounter::Price)->isReadOnly());
    // Enter walks the fields; the status field takes a correction.
    enter();
    enter();
    enter();
    // Three Enters move the focus from the returned field to the status field.
    EXPECT_EQ(focused(), w.panelEdit(RentalCounter::Status));
    alt(QChar(0x0E17)); // บัน&ทึก

    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
    RentalStore store(t.db());
    const RentalLine l = *store.line(id);
    // Saving stores status 3, the fine of 20 and the clock's day as the return date, with stkPost
    // at 0. The returned line leaves the list, and the focus goes back to the item field.
    EXPECT_EQ(l.fEnd, QStringLiteral("3"));
    EXPECT_EQ(l.fineBath, Money::fromInt(20));
    EXPECT_EQ(l.dReturn, today);
    EXPECT_EQ(l.stkPost, 0);
    EXPECT_FALSE(w.linePanel()->isVisible());
    EXPECT_EQ(w.linesView()->model()->rowCount(), 0);
    EXPECT_EQ(focused(), w.itemEdit());
}

TEST_F(RentScreenTest, TheWindowFitsASmallScreenWithThePanelOpen) {
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("0"), Today);
    TRent& w = open();
    keys(QStringLiteral("M001"));
    enter();
    // "-" opens the line panel on the member's rented line.
    keys(QStringLiteral("-"));
    ASSERT_TRUE(w.linePanel()->isVisible());
    // The minimum size is taken with the panel open, because the panel adds the most height.
    const QSize needed = w.minimumSizeHint();
    EXPECT_LE(needed.width(), 1366);
    EXPECT_LE(needed.height(), 768 - 120); // room for the main window's menu and frame
}

// The longest address the register keeps, with telephone and fax: every line shows, the
// "Tel." line included, in a window that still fits the screen.
TEST_F(RentScreenTest, TheMembersWholeAddressAndTelephoneShow) {
    // address1 is 80 characters: 40 of one letter, a space, then 39 of another.
    runSql(t.db(),
           QStringLiteral("UPDATE customer SET cust_add1 = :a1, cust_add2 = :a2, cust_add4 = :a4, "
                          "cust_tel = :tel, cust_fax = :fax WHERE cust_no = :no"),
           {{QStringLiteral("a1"),
             QString(40, QChar(u'ก')) + QLatin1Char(' ') + QString(39, QChar(u'ข'))},
            {QStringLiteral("a2"),
             QStringLiteral("หมู่บ้านสวนสวยริมน้ำ ซอยประชาอุทิศแยกสิบเจ็ด ตำบลบางกระสอ อำเภอเมืองนนทบุรี")},
            {QStringLiteral("a4"), QStringLiteral("นนทบุรี")},
            {QStringLiteral("tel"), QStringLiteral("02-999-8888")},
            {QStringLiteral("fax"), QStringLiteral("02-999-7777")},
            {QStringLiteral("no"), QStringLiteral("M001")}},
           "test");
    TRent& w = open();
    keys(QStringLiteral("M001"));
    enter();
    auto* address = w.findChild<QLabel*>(QStringLiteral("address"));
    ASSERT_NE(address, nullptr);
    // Pending events are processed so that the label's size reflects its new text before it is
    // measured.
    QApplication::processEvents();
    EXPECT_TRUE(address->text().contains(QStringLiteral("Tel. 02-999-8888")))
        << address->text().toStdString();
    EXPECT_GE(address->height(), address->heightForWidth(address->width()))
        << "lines cut off the foot of the address";
    EXPECT_LE(w.minimumSizeHint().height(), 768 - 120);
}

TEST_F(RentScreenTest, SearchPagesAndHelpPage) {
    TRent& w = open();
    // The customer search page lists the two seeded customers.
    w.findChild<QPushButton*>(QStringLiteral("findMember"))->click();
    EXPECT_EQ(w.pages()->currentIndex(), int(RentalCounter::Page::CustomerSearch));
    auto* list = w.findChild<QTableView*>(QStringLiteral("customerList"));
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รหัสลูกค้า"));
    // Enter searches the page's own field and moves to "กลับ", which fills the member field.
    EXPECT_EQ(focused(), w.findChild<QLineEdit*>(QStringLiteral("customerSearch")));
    keys(QStringLiteral("M002"));
    // Enter searches and moves the focus to the back button. Space then presses it, filling the
    // member field and returning to entry.
    enter();
    EXPECT_EQ(focused(), w.findChild<QPushButton*>(QStringLiteral("customerBack")));
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_EQ(w.pages()->currentIndex(), int(RentalCounter::Page::Entry));
    EXPECT_EQ(w.memberEdit()->text(), QStringLiteral("M002"));
    EXPECT_EQ(focused(), w.memberEdit());
    enter();
    EXPECT_EQ(focused(), w.itemEdit());

    w.findChild<QPushButton*>(QStringLiteral("findItem"))->click();
    auto* items = w.findChild<QTableView*>(QStringLiteral("productList"));
    ASSERT_EQ(items->model()->rowCount(), 1);
    // Clicking a product row puts its code into the search field. Back then copies that code into
    // the item field.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                      items->visualRect(items->model()->index(0, 0)).center());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("productSearch"))->text(),
              QStringLiteral("DVD001"));
    w.findChild<QPushButton*>(QStringLiteral("productBack"))->click();
    EXPECT_EQ(w.itemEdit()->text(), QStringLiteral("DVD001"));
    EXPECT_EQ(focused(), w.itemEdit());

    w.findChild<QPushButton*>(QStringLiteral("help"))->click();
    const QStringList help = w.findChild<QPlainTextEdit*>(QStringLiteral("helpText"))
                                 ->toPlainText()
                                 .split(QLatin1Char('\n'));
    // The help text has 29 lines. The first is blank and the second is its heading.
    ASSERT_EQ(help.size(), 29);
    EXPECT_EQ(help.at(0), QString());
    EXPECT_EQ(help.at(1), QStringLiteral("วิธีการ"));
    w.findChild<QPushButton*>(QStringLiteral("helpBack"))->click();
    EXPECT_EQ(w.pages()->currentIndex(), int(RentalCounter::Page::Entry));
    EXPECT_EQ(focused(), w.itemEdit());
}

} // namespace
