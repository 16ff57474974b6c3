/*
 * Tests of which rental menu commands are enabled and what they open. A parameterized table checks
 * the enabled state that RentalMainWorkflow gives each access level, with no window involved. With
 * a real window built on a test database and install folder, the other tests check the menu text
 * tree and its hidden actions, the one-counter rule, and the object names of the report and tool
 * windows. They also cover the reminder on exit, the skin read from the rental settings, the help
 * pages opened in the program's own help window, and the levels applied by logging in.
 */
#include "rental/rentalmainwindow.h"

#include "keyboard.h"
#include "mainwindowfixture.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/userstore.h"
#include "shopcore/rentals/screens/trent.h"
#include "shopcore/ui/helpwindow.h"
#include "shopcore/ui/skin.h"
#include "shopcore/ui/userswindow.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using C = RentalCommand;
using Rental::TMAIN;

// The commands the level table switches, in the order of its columns.
const QList<C> switched = {C::PurchaseMenu, C::RentReturn, C::History, C::References,
                           C::Reports,      C::Tools,      C::Cleanup, C::DatabaseTools};
// Never switched.
const QList<C> always = {C::Login, C::Exit, C::Help, C::Transactions, C::Password};

// One character per command, in list order: '1' when enabled, '0' when not. For example,
// "00000101" over the switched list means only Tools and DatabaseTools are on.
QString row(const RentalMainWorkflow& w, const QList<C>& ids) {
    QString out;
    for (C id : ids)
        out += w.isEnabled(id) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// A level of -1 means the workflow is left logged out. The expected string follows the order of
// the switched list.
struct LevelCase {
    const char* name;
    int level;
    const char* expected;
};

class RentalLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RentalLevels, EnableWhatTheLevelAllows) {
    const LevelCase& c = GetParam();
    ProgramState state;
    ScriptedPrompter prompter;
    RentalMainWorkflow w(state, prompter);
    w.enterLoggedOutState();
    if (c.level >= 0) {
        // Level 1 is applied first so the check shows that a lower level turns off what the
        // administrator had on. Without it, the test would only show what is added to the
        // logged-out state.
        w.applyAccessLevel(1); // whatever came before is overwritten
        w.applyAccessLevel(c.level);
    }
    EXPECT_EQ(row(w, switched), QString::fromLatin1(c.expected));
    // The five commands in the always list stay enabled at every level, including the
    // wrong-password level 0.
    EXPECT_EQ(row(w, always), QStringLiteral("11111"));
}

// Columns: ซื้อ - นำเข้า, เช่า - คืน, ประวัติการเช่า, ข้อมูลอ้างอิง, รายงาน, เครื่องมือ,
// แก้ไข / ลบ ข้อมูลว่าง, จัดการฐานข้อมูล.
INSTANTIATE_TEST_SUITE_P(
    Levels, RentalLevels,
    ::testing::Values(LevelCase{"atStart", -1, "00000101"}, LevelCase{"admin", 1, "11111111"},
                      LevelCase{"supervisor", 2, "11111101"}, LevelCase{"level3", 3, "11110001"},
                      LevelCase{"level4", 4, "01100000"}, LevelCase{"counter", 5, "01100000"},
                      LevelCase{"wrongPassword", 0, "00000100"},
                      LevelCase{"levelSix", 6, "00000100"}),
    [](const auto& info) { return std::string(info.param.name); });

// After an administrator logs out, DatabaseTools goes off too, unlike at start. Only Tools remains
// among the switched commands.
TEST(RentalMainWorkflow, LogoutLeavesOnlyTheTools) {
    ProgramState state;
    ScriptedPrompter prompter;
    RentalMainWorkflow w(state, prompter);
    w.enterLoggedOutState();
    w.applyAccessLevel(1);
    w.applyLoggedOut();
    EXPECT_EQ(row(w, switched), QStringLiteral("00000100"));
    EXPECT_EQ(row(w, always), QStringLiteral("11111"));
}

class RentalMainWindow : public MainWindowFixture {
protected:
    RentalMainWindow() : MainWindowFixture("rental") {}
    void setSkin(const char* value) {
        // The skin setting is written into the single v_rent_sys record before a window is built,
        // because the window reads it while it is constructed.
        Records::updateSingle(t.db(), QStringLiteral("v_rent_sys"),
                              {{QStringLiteral("SKIN_RENT"), QString::fromLatin1(value)}}, "test");
    }
};

TEST_F(RentalMainWindow, ShowsTheMenuTreeLoggedOutWithItsHiddenEntries) {
    TMAIN w(t.alias(), prompter, state, install.files());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Teskel Tekvo 30 <RENT>"));
    QStringList tree;
    // The entries shown with a leading dash are exactly the switched commands that the logged-out
    // row "00000101" turns off.
    dump(w.menuBar()->actions(), 0, tree);
    const QStringList expected = {
        QString(), // the picture entry
        QStringLiteral("Password"),
        QStringLiteral("  เข้าใช้งาน"),
        QStringLiteral("รายการ"),
        QStringLiteral("  -ซื้อ - นำเข้า"),
        QStringLiteral("    ภาษีเหมาจ่าย"),
        QStringLiteral("    ภาษีมูลค่าเพิ่ม"),
        QStringLiteral("  -เช่า - คืน"),
        QStringLiteral("  -ประวัติการเช่า"),
        QStringLiteral("  เ&ลิกการทำงาน ( EXIT )"),
        QStringLiteral("-ข้อมูลอ้างอิง"),
        QStringLiteral("  ทะเบียนสินค้า"),
        QStringLiteral("  เกรดลูกค้า"),
        QStringLiteral("  ทะเบียนลูกค้า (Customer)"),
        QStringLiteral("  ทะเบียนผู้ขาย (Supply)"),
        QStringLiteral("  พนักงานขาย (Sale)"),
        QStringLiteral("  ระบบการทำงาน"),
        QStringLiteral("  เครื่องพิมพ์ใบเสร็จ (เครื่องนี้)"),
        QStringLiteral("-รายงาน"),
        QStringLiteral("  สินค้าระหว่างเช่า"),
        QStringLiteral("  สินค้าคืน..กรณีปกติ"),
        QStringLiteral("  สินค้าส่งคืนแล้ว.. แต่เกินกำหนดเสียค่าปรับ"),
        QStringLiteral("  สินค้าที่ซื้อ / นำเข้า"),
        QStringLiteral("  ภาษีซื้อ"),
        QStringLiteral("  ทะเบียนสินค้า"),
        QStringLiteral("  สินค้า -- ความนิยม"),
        QStringLiteral("  ทะเบียนลูกค้า"),
        QStringLiteral("  รายรับ ( เช่า )"),
        QStringLiteral("เครื่องมือ"),
        QStringLiteral("  จัดการฐานข้อมูล"),
        QStringLiteral("  -แก้ไข / ลบ ข้อมูลว่าง"),
        QStringLiteral("Help"),
        QStringLiteral("  Cannot Read THAI "),
        QStringLiteral("  วิธีใช้งาน"),
        QStringLiteral("  ระบบ LAN"),
        QStringLiteral("  ผลิตภัณฑ์ อื่น ๆ"),
        QStringLiteral("  เกี่ยวกับโปรแกรม"),
    };
    EXPECT_EQ(tree, expected);
    // These commands exist as actions but are kept out of sight. The menu dump above does not list
    // them.
    for (C id :
         {C::Sale, C::MediaKinds, C::LostPaid, C::LostUnpaid, C::StockProcessing, C::RentalStock}) {
        ASSERT_NE(w.action(id), nullptr);
        EXPECT_FALSE(w.action(id)->isVisible()) << int(id);
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(RentalMainWindow, ALevelThreeUserSeesTheToolsMenuOffThoughItsDatabaseToolsAreOn) {
    TMAIN w(t.alias(), prompter, state, install.files());
    // Level 3 gives "11110001", so DatabaseTools is on while the Tools menu and Reports are off.
    w.applyAccessLevel(3);
    EXPECT_FALSE(w.action(C::Tools)->isEnabled());
    EXPECT_TRUE(w.action(C::DatabaseTools)->isEnabled());
    EXPECT_FALSE(w.action(C::Reports)->isEnabled());
}

TEST_F(RentalMainWindow, TheCounterOpensAndIsKeptToOne) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    // Level 5 is the counter level, whose row "01100000" enables RentReturn.
    w.applyAccessLevel(5);
    ASSERT_TRUE(w.action(C::RentReturn)->isEnabled());
    w.action(C::RentReturn)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    QMdiSubWindow* open = w.workspace()->subWindowList().first();
    EXPECT_TRUE(qobject_cast<TRent*>(open->widget())) << "the counter itself";
    EXPECT_TRUE(prompter.texts().isEmpty());

    // A second choice says so and leaves the open one alone.
    w.action(C::RentReturn)->trigger();
    EXPECT_EQ(w.workspace()->subWindowList(), QList<QMdiSubWindow*>{open});
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral(" ปิดรายการคืนสินค้า.. ก่อน ")});
    open->close();
    // The closed counter is destroyed before the next choice checks whether one is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.action(C::RentReturn)->trigger();
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1) << "a new one after it closed";
}

TEST_F(RentalMainWindow, TheHistoryReportsAndToolsOpenTheirWindowsHiddenEntriesIncluded) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    const std::pair<C, const char*> entries[] = {
        {C::History, "Thistory"},
        {C::ItemsOut, "TRflag1"},
        {C::ReturnedOnTime, "TRflag2"},
        {C::ReturnedLate, "TRflag3"},
        {C::LostPaid, "TRflag5"},
        {C::LostUnpaid, "TRflag6"},
        {C::Popularity, "TRproduct2"},
        {C::CustomersByGrade, "TRmember1"},
        {C::RentalIncome, "TRdebit1"},
        {C::Cleanup, "Tprocess"},
        // The purchases of copies and the item search, on the rental tables.
        {C::PurchaseReport, "purchaseJournal"},
        {C::PurchaseTaxReport, "purchaseTaxReport"},
        {C::ItemSearch, "rentalItemSearch"},
    };
    for (const auto& [id, name] : entries) {
        SCOPED_TRACE(name);
        const qsizetype before = w.workspace()->subWindowList().size();
        // Each trigger adds exactly one subwindow, identified by its widget's object name.
        w.action(id)->trigger();
        ASSERT_EQ(w.workspace()->subWindowList().size(), before + 1);
        EXPECT_EQ(w.workspace()->subWindowList().last()->widget()->objectName(),
                  QString::fromLatin1(name));
    }
    w.action(C::ItemsOut)->trigger();
    // The 13 entries plus a second ItemsOut window make 14. A repeated report command opens
    // another window rather than refusing.
    EXPECT_EQ(w.workspace()->subWindowList().size(), std::size(entries) + 1)
        << "several report windows of one kind may be open";

    // The stock adjustment needs the database to itself: once the others are closed.
    w.workspace()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.action(C::RentalStock)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_EQ(w.workspace()->subWindowList().last()->widget()->objectName(),
              QStringLiteral("TProcess_Stock_Rent"));
    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RentalMainWindow, EveryCloseRemindsOfTheBackup) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    // Exit hides the window, and the one message shown is the backup reminder.
    w.action(C::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("วันนี้... สำรองข้อมูลหรือยัง\n\nมีปัญหาการใช้งาน ติดต่อ Kalvoro.")});
}

TEST_F(RentalMainWindow, AppliesTheSkinOfTheRentalSettingsAtStart) {
    setSkin("2");
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #7a4a24; }"));
    }
    setSkin("0");
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        EXPECT_TRUE(Skin::current().isEmpty());
    }
    setSkin("");
    // The skin for "1" is applied directly first. This shows that an empty setting keeps whatever
    // skin is already in place.
    Skin::apply(SkinChoice::forSetting(QStringLiteral("1")), install.files());
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #2f5d8a; }"))
            << "an empty setting leaves the skin as it is";
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// The help pages, the product page among them, open in the program's own help window.
TEST_F(RentalMainWindow, HelpOpensTheLocalPagesInTheProgram) {
    // The folders are created before the pages are written into them.
    for (const char* folder : {"rental/Product", "Thai_Dadorid"})
        QDir(install.root.path()).mkpath(QString::fromLatin1(folder));
    for (const char* page : {"rental/Product/product.html", "Thai_Dadorid/index.html",
                             "rental/HB_Varnel.html", "HB_Lan.html"})
        install.write(QString::fromLatin1(page), "<html><body>page</body></html>");
    TMAIN w(t.alias(), prompter, state, install.files());
    const QString root = install.root.path();
    const QList<std::pair<C, QString>> entries = {
        {C::Picture, QStringLiteral("/rental/Product/product.html")},
        {C::HelpThai, QStringLiteral("/Thai_Dadorid/index.html")},
        {C::HelpHowTo, QStringLiteral("/rental/HB_Varnel.html")},
        {C::HelpLan, QStringLiteral("/HB_Lan.html")},
        {C::OtherProducts, QStringLiteral("/rental/Product/product.html")}};
    for (const auto& [id, page] : entries) {
        w.action(id)->trigger();
        ASSERT_NE(w.helpWindow(), nullptr);
        // Picture and OtherProducts both lead to the same product page under the install root.
        EXPECT_EQ(w.helpWindow()->page(), QUrl::fromLocalFile(root + page));
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
    w.action(C::About)->trigger();
    // About shows its text through the prompter, and only the start of that text is checked.
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Lendaro 3.0")));
}

// Return in the name entry moves on to the password. Return in the password entry logs in.
void logIn(UsersWindow* users, const QString& name, const QString& password) {
    typeText(users->loginNameEntry(), name);
    QTest::keyClick(users->loginNameEntry(), Qt::Key_Return);
    typeText(users->passwordEntry(), password);
    QTest::keyClick(users->passwordEntry(), Qt::Key_Return);
}

TEST_F(RentalMainWindow, TheLoginWindowAppliesTheRentalLevels) {
    UserStore::createFirstAdministrator(t.db(), QStringLiteral("boss"), QStringLiteral("เจ้าของร้าน"),
                                        QStringLiteral("b055"));
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    w.action(C::Login)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    auto* users = qobject_cast<UsersWindow*>(w.workspace()->subWindowList().first()->widget());
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->windowTitle(), QStringLiteral(" รหัสผ่านเข้าใช้งาน   Lendaro"));
    logIn(users, QStringLiteral("boss"), QStringLiteral("b055"));
    // The first administrator logs in at level 1, which enables Cleanup.
    EXPECT_EQ(state.accessLevel, 1);
    EXPECT_TRUE(w.action(C::Cleanup)->isEnabled());
    // Logging out leaves the logout row: RentReturn and DatabaseTools off, Tools still on.
    QTest::mouseClick(users->logoutButton(), Qt::LeftButton);
    EXPECT_FALSE(w.action(C::RentReturn)->isEnabled());
    EXPECT_FALSE(w.action(C::DatabaseTools)->isEnabled());
    EXPECT_TRUE(w.action(C::Tools)->isEnabled());
}

} // namespace
