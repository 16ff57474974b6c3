/*
 * Drives the real retail main window as a user would. It logs in through the users window, adds a
 * cashier, logs out, opens the shop settings on a first login, switches skins on save, and refuses
 * to open a window once the store file is gone. Windows are opened by triggering the main window's
 * actions and then read from its MDI workspace. The prompter records every message, so most tests
 * also require that nothing was shown.
 */
#include "retail/mainwindow.h"

#include "keyboard.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/userstore.h"
#include "shopcore/registers/screens/shopsettingswindow.h"
#include "shopcore/ui/skin.h"
#include "shopcore/ui/userswindow.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using C = RetailCommand;

// Takes the active sub-window, or the last one when none is active. The result is null when
// nothing opened or the widget is of another type.
template <class Window> Window* openWindow(TMAIN& w, C command) {
    w.action(command)->trigger();
    QMdiSubWindow* sub = w.workspace()->activeSubWindow();
    if (!sub && !w.workspace()->subWindowList().isEmpty())
        sub = w.workspace()->subWindowList().last();
    return sub ? qobject_cast<Window*>(sub->widget()) : nullptr;
}

// Clears both entries first, because the same users window is reused for several logins. The
// checks after a call rely on the login having taken effect once Return is pressed in the password
// entry.
void logIn(UsersWindow* users, const QString& name, const QString& password) {
    users->loginNameEntry()->clear();
    users->passwordEntry()->clear();
    typeText(users->loginNameEntry(), name);
    QTest::keyClick(users->loginNameEntry(), Qt::Key_Return);
    typeText(users->passwordEntry(), password);
    QTest::keyClick(users->passwordEntry(), Qt::Key_Return);
}

// Lets closed windows go, as the event loop would.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Reads the main window's real actions, not the workflow, so the menus' actual state is checked.
QString enabled(TMAIN& w, const QList<C>& ids) {
    QString out;
    for (C id : ids)
        out += w.action(id)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

const QList<C> work = {C::Transactions, C::PurchaseMenu, C::SalesMenu, C::Quotation,
                       C::CashDrawer,   C::References,   C::Reports,   C::Tools};

// The cashier is created at level 5 and then sees only Transactions, SalesMenu and CashDrawer of
// `work` ("10101000"). The user panel is hidden for that level.
TEST(RetailLogin, AnAdministratorAddsACashierWhoThenSeesTheCounterMenus) {
    TestDatabase t;
    UserStore::createFirstAdministrator(t.db(), QStringLiteral("boss"), QStringLiteral("เจ้าของร้าน"),
                                        QStringLiteral("b055"));
    // A shop with its name set: the login opens no settings.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านดี")}}, "test");
    ProgramState state;
    state.edition = QStringLiteral("Ortiga");
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    // Local files are looked up in an empty temporary folder.
    TMAIN w(t.alias(), prompter, state, LocalFiles({folder.path()}));
    w.show();

    UsersWindow* users = openWindow<UsersWindow>(w, C::Login);
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->windowTitle(), QStringLiteral(" รหัสผ่านเข้าใช้งาน   Mervand"));
    logIn(users, QStringLiteral("boss"), QStringLiteral("b055"));
    EXPECT_EQ(enabled(w, work), QStringLiteral("11111111"));
    ASSERT_TRUE(users->userPanel()->isVisible());

    QTest::mouseClick(users->addButton(), Qt::LeftButton);
    typeText(users->titleEntry(), QStringLiteral("แคชเชียร์"));
    typeText(users->userNameEntry(), QStringLiteral("nid"));
    typeText(users->userPasswordEntry(), QStringLiteral("n1d"));
    typeText(users->userAgainEntry(), QStringLiteral("n1d"));
    users->levelChoice()->button(5)->click();
    QTest::mouseClick(users->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(UserStore::find(t.db(), QStringLiteral("nid")));

    logIn(users, QStringLiteral("nid"), QStringLiteral("n1d"));
    EXPECT_EQ(enabled(w, work), QStringLiteral("10101000"));
    EXPECT_FALSE(users->userPanel()->isVisible());
    EXPECT_EQ(state.loginName, QStringLiteral("nid"));

    // Going to work closes the users window, and settle lets it be deleted before the workspace is
    // checked.
    QTest::mouseClick(users->goToWorkButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty()); // the users window is gone

    users = openWindow<UsersWindow>(w, C::Login);
    ASSERT_NE(users, nullptr);
    // The logout turns off every command of `work` except Transactions and resets the access level
    // to 0.
    QTest::mouseClick(users->logoutButton(), Qt::LeftButton);
    EXPECT_EQ(enabled(w, work), QStringLiteral("10000000"));
    EXPECT_EQ(state.accessLevel, 0);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// The first login of a new shop opens the shop settings over the users window, and says why.
TEST(RetailLogin, TheFirstLoginOfANewShopOpensTheShopSettings) {
    TestDatabase t;
    UserStore::createFirstAdministrator(t.db(), QStringLiteral("boss"), QStringLiteral("เจ้าของร้าน"),
                                        QStringLiteral("b055"));
    ProgramState state;
    state.edition = QStringLiteral("Ortiga");
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    TMAIN w(t.alias(), prompter, state, LocalFiles({folder.path()}));
    w.show();
    UsersWindow* users = openWindow<UsersWindow>(w, C::Login);
    ASSERT_NE(users, nullptr);
    logIn(users, QStringLiteral("boss"), QStringLiteral("b055"));
    EXPECT_EQ(prompter.texts(), QStringList{ProgramWindowWorkflow::shopIdentityMissing()});
    ASSERT_EQ(w.workspace()->subWindowList().size(), 2);
    auto* settings =
        qobject_cast<ShopSettingsWindow*>(w.workspace()->subWindowList().last()->widget());
    ASSERT_NE(settings, nullptr) << "the shop settings, over the users window";
}

TEST(RetailLogin, SavedSettingsSwitchTheSkinAtOnce) {
    TestDatabase t;
    ProgramState state;
    state.edition = QStringLiteral("Ortiga");
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    // Local files are read from the "retail" subfolder, while the skin file is written one level
    // up. A stored skin path such as "../mxskin35.skn" then resolves to it.
    QDir(folder.path()).mkpath(QStringLiteral("retail"));
    QFile skin(folder.filePath(QStringLiteral("mxskin35.skn")));
    ASSERT_TRUE(skin.open(QIODevice::WriteOnly));
    skin.write("QMdiArea { background: #c9d8e8; }");
    skin.close();
    TMAIN w(t.alias(), prompter, state, LocalFiles({folder.filePath(QStringLiteral("retail"))}));
    w.show();
    state.accessLevel = 1; // a save checks the level of whoever is logged in
    w.applyAccessLevel(1);
    EXPECT_TRUE(Skin::current().isEmpty());

    auto* settings = openWindow<ShopSettingsWindow>(w, C::ShopSettings);
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->editButton(), Qt::LeftButton);
    settings->choice(QStringLiteral("SKIN_BUSINESS"))->button(1)->click(); // shown as "2"
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    // The saved choice is applied to the running program, so the file's style sheet is current at
    // once.
    EXPECT_EQ(Skin::current(), QStringLiteral("QMdiArea { background: #c9d8e8; }"));
    EXPECT_TRUE(prompter.asked().isEmpty()) << "the skin needs no restart";
    // "0" turns the skin off, which clears the current style sheet.
    w.applySkinSetting(QStringLiteral("0"));
    EXPECT_TRUE(Skin::current().isEmpty());
}

// The main window is built while the store still exists; only the later Login finds it gone.
TEST(RetailLogin, AWindowWhoseStoreIsGoneDoesNotOpen) {
    TestDatabase t;
    ProgramState state;
    state.edition = QStringLiteral("Ortiga");
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    AliasEntry gone = t.alias();
    TMAIN w(gone, prompter, state, LocalFiles({folder.path()}));
    // The store disappears after the start.
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "a PostgreSQL server cannot be taken away inside one test";
    // Moving the SQLite file makes the store unreachable, which a server database cannot do within
    // one test.
    QFile::rename(gone.sqliteFile(), gone.sqliteFile() + QStringLiteral(".moved"));
    w.action(C::Login)->trigger();
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty());
    // One message, naming the store's file, and no window.
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("tekvo30.sqlite")));
}

} // namespace
