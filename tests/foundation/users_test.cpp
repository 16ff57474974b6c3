/*
 * Tests user accounts: password hashing, the user rows in the market table, first-administrator
 * setup, login and the user editing panel. Each test opens its own TestDatabase. The Login and
 * UserPanel fixtures add users through addUser, which calls UserStore::add, so those passwords are
 * stored as hashes. ScriptedPrompter collects the messages a workflow shows and RecordingMenus the
 * menu levels it applies, and the tests assert on those lists. storedPassword reads the passwd
 * column directly, so a test can see what was written without going through UserStore.
 */
#include "recordingmenus.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/firstuserworkflow.h"
#include "shopcore/foundation/loginworkflow.h"
#include "shopcore/foundation/passwordhash.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usereditworkflow.h"
#include "shopcore/foundation/userstore.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

// Reads passwd straight from market by usrname, giving the raw stored text rather than what
// UserStore returns.
QString storedPassword(const TestDatabase& t, const QString& loginName) {
    return scalar(t.db(), QStringLiteral("SELECT passwd FROM market WHERE usrname = :N"),
                  {{QStringLiteral("N"), loginName}}, "test")
        .toString();
}

// level is a QVariant so that a null level can be stored, as the nolevel user in the Login fixture
// needs.
void addUser(const TestDatabase& t, const QString& name, const QString& password,
             const QVariant& level, const QString& title = QStringLiteral("พนักงาน")) {
    UserStore::add(t.db(), {name, {}, title, level}, password);
}

// Hashing the same text twice must give two different stored strings, and each must still match
// the typed text.
TEST(PasswordHash, StoresNeitherTheTypedTextNorTheSameHashTwice) {
    const QString typed = QStringLiteral("รหัส1234");
    const QString a = PasswordHash::hash(typed);
    const QString b = PasswordHash::hash(typed);
    EXPECT_NE(a, typed);
    EXPECT_FALSE(a.contains(typed));
    EXPECT_NE(a, b); // salted
    EXPECT_TRUE(PasswordHash::isHash(a));
    EXPECT_TRUE(PasswordHash::matches(a, typed));
    EXPECT_TRUE(PasswordHash::matches(b, typed));
    // Compared exactly: case, a trailing blank and a prefix all differ.
    for (const char* other : {"รหัส123", "รหัส1234 ", "รหัส12345"})
        EXPECT_FALSE(PasswordHash::matches(a, QString::fromUtf8(other))) << other;
    // Hash matching is case-sensitive: a hash of "Abc" does not match "abc".
    EXPECT_FALSE(
        PasswordHash::matches(PasswordHash::hash(QStringLiteral("Abc")), QStringLiteral("abc")));
    // Users carried over from older data are compared as typed.
    EXPECT_TRUE(PasswordHash::matches(QStringLiteral("old"), QStringLiteral("old")));
    // A stored value that is not a hash is compared exactly, case included.
    EXPECT_FALSE(PasswordHash::matches(QStringLiteral("old"), QStringLiteral("Old")));
}

// The first administrator gets access level 1 and the given title. Once any user exists, a second
// call throws Refused and the user count stays at one.
TEST(UserStore, CreatesTheFirstAdministratorOnceAndHashesThePassword) {
    TestDatabase t;
    EXPECT_FALSE(UserStore::hasUsers(t.db()));
    UserStore::createFirstAdministrator(t.db(), QStringLiteral("boss"), QStringLiteral("เจ้าของร้าน"),
                                        QStringLiteral("secret"));
    const auto boss = UserStore::find(t.db(), QStringLiteral("boss"));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->accessLevel(), 1);
    EXPECT_EQ(boss->title, QStringLiteral("เจ้าของร้าน"));
    // The column holds something other than the typed text, while boss->password is that same
    // stored hash and still matches.
    EXPECT_NE(storedPassword(t, QStringLiteral("boss")), QStringLiteral("secret"));
    EXPECT_TRUE(PasswordHash::matches(boss->password, QStringLiteral("secret")));
    EXPECT_FALSE(UserStore::find(t.db(), QStringLiteral("Boss"))); // names compare exactly

    try {
        UserStore::createFirstAdministrator(t.db(), QStringLiteral("second"), {},
                                            QStringLiteral("x"));
        FAIL() << "a second first administrator was made";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Refused);
    }
    EXPECT_EQ(UserStore::all(t.db()).size(), 1);
}

// The limit is sixteen characters for both the login name and the password; seventeen is refused.
// A name of only spaces counts as empty.
TEST(UserStore, RefusesAnEmptyNameAndTooLongTexts) {
    TestDatabase t;
    const struct {
        const char* name;
        const char* login;
        const char* password;
    } cases[] = {{"empty login name", "  ", "pw"},
                 {"login name of 17", "abcdefghijklmnopq", "pw"},
                 {"password of 17", "boss", "abcdefghijklmnopq"}};
    for (const auto& c : cases) {
        EXPECT_THROW(UserStore::createFirstAdministrator(t.db(), QString::fromLatin1(c.login), {},
                                                         QString::fromLatin1(c.password)),
                     StoreError)
            << c.name;
    }
    // None of the refused calls left a row behind.
    EXPECT_FALSE(UserStore::hasUsers(t.db()));
    // Sixteen characters are fine, Thai ones too.
    UserStore::createFirstAdministrator(t.db(), QStringLiteral("ผู้ดูแลระบบร้าน"), {},
                                        QStringLiteral("รหัสผ่านสิบหกตัวอักษร").left(16));
    EXPECT_TRUE(UserStore::hasUsers(t.db()));
}

// Each refusal shows its own message and leaves needed() true. The mismatch message shows even
// though a name was given, and the empty-name message shows even though the passwords match. Only
// a call with a name and matching passwords creates the user, after which needed() turns false.
TEST(FirstUserWorkflow, AsksForThePasswordTwice) {
    TestDatabase t;
    ScriptedPrompter prompter;
    FirstUserWorkflow flow(t.db(), prompter);
    EXPECT_TRUE(flow.needed());
    EXPECT_FALSE(
        flow.create(QStringLiteral("boss"), {}, QStringLiteral("one"), QStringLiteral("two")));
    EXPECT_EQ(prompter.last(), FirstUserWorkflow::passwordsDifferMessage());
    EXPECT_FALSE(flow.create(QString(), {}, QStringLiteral("pw"), QStringLiteral("pw")));
    EXPECT_EQ(prompter.last(), QStringLiteral("กรุณาใส่ User Name"));
    EXPECT_TRUE(flow.needed());
    EXPECT_TRUE(flow.create(QStringLiteral("boss"), QStringLiteral("ผู้จัดการ"), QStringLiteral("pw"),
                            QStringLiteral("pw")));
    EXPECT_FALSE(flow.needed());
}

class Login : public ::testing::Test {
protected:
    // Seeds users at level 1 and level 5, plus one with a null level. Each LoginWorkflow is handed
    // the same state and writes accessLevel and loginName into it.
    void SetUp() override {
        state.edition = QStringLiteral("Ortiga");
        addUser(t, QStringLiteral("admin"), QStringLiteral("a1"), 1, QStringLiteral("ผู้จัดการ"));
        addUser(t, QStringLiteral("cashier"), QStringLiteral("c5"), 5, QStringLiteral("แคชเชียร์"));
        addUser(t, QStringLiteral("nolevel"), QStringLiteral("n"), QVariant());
    }
    TestDatabase t;
    ProgramState state;
    RecordingMenus menus;
    ScriptedPrompter prompter;
};

// A good login puts the user's level and name into state and builds the greeting from the title.
// menus gets one "level 5" entry. The user panel shows for admin (level 1) but not for level 5,
// and no message is shown on success.
TEST_F(Login, RightPasswordSetsTheLevelAndGreets) {
    LoginWorkflow flow(t.db(), state, menus, prompter);
    EXPECT_FALSE(flow.logoutEnabled());
    EXPECT_EQ(flow.login(QStringLiteral("cashier"), QStringLiteral("c5")),
              LoginWorkflow::Outcome::LoggedIn);
    EXPECT_EQ(state.accessLevel, 5);
    EXPECT_EQ(state.loginName, QStringLiteral("cashier"));
    EXPECT_EQ(flow.greeting(), QStringLiteral("Hello แคชเชียร์"));
    EXPECT_TRUE(flow.logoutEnabled());
    EXPECT_TRUE(flow.goToWorkShown());
    EXPECT_FALSE(flow.userPanelShown());
    EXPECT_EQ(menus.applied, QStringList{QStringLiteral("level 5")});

    EXPECT_EQ(flow.login(QStringLiteral("admin"), QStringLiteral("a1")),
              LoginWorkflow::Outcome::LoggedIn);
    EXPECT_TRUE(flow.userPanelShown());
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// A wrong password drops state to level 0 and clears the greeting, but loginName keeps the last
// successful name. The menus are applied again at level 0, and exactly one message is shown.
TEST_F(Login, WrongPasswordDropsToLevelZeroAndSaysSo) {
    LoginWorkflow flow(t.db(), state, menus, prompter);
    flow.login(QStringLiteral("admin"), QStringLiteral("a1"));
    EXPECT_EQ(flow.login(QStringLiteral("admin"), QStringLiteral("A1")),
              LoginWorkflow::Outcome::WrongPassword);
    EXPECT_EQ(state.accessLevel, 0);
    EXPECT_TRUE(flow.greeting().isEmpty());
    EXPECT_FALSE(flow.userPanelShown());
    EXPECT_EQ(state.loginName, QStringLiteral("admin")); // the last successful login
    EXPECT_EQ(menus.applied, QStringList({QStringLiteral("level 1"), QStringLiteral("level 0")}));
    EXPECT_EQ(prompter.texts(), QStringList{LoginWorkflow::wrongLoginMessage()});
    EXPECT_EQ(LoginWorkflow::wrongLoginMessage(), QStringLiteral("ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง"));
}

// An unknown name leaves the level at 1 but still applies the menus again, so menus gets a second
// "level 1" entry.
TEST_F(Login, AnUnknownNameKeepsTheLevelButAppliesItAgain) {
    LoginWorkflow flow(t.db(), state, menus, prompter);
    flow.login(QStringLiteral("admin"), QStringLiteral("a1"));
    EXPECT_EQ(flow.login(QStringLiteral("nobody"), QStringLiteral("a1")),
              LoginWorkflow::Outcome::UnknownName);
    EXPECT_EQ(state.accessLevel, 1);
    EXPECT_TRUE(flow.userPanelShown());
    EXPECT_EQ(menus.applied, QStringList({QStringLiteral("level 1"), QStringLiteral("level 1")}));
    // The same words as for a wrong password: the message never tells which names exist.
    EXPECT_EQ(prompter.texts(), QStringList{LoginWorkflow::wrongLoginMessage()});
}

// A null level reads as 0, and the menus are applied at 0.
TEST_F(Login, AUserWithoutALevelLogsInAtLevelZero) {
    LoginWorkflow flow(t.db(), state, menus, prompter);
    EXPECT_EQ(flow.login(QStringLiteral("nolevel"), QStringLiteral("n")),
              LoginWorkflow::Outcome::LoggedIn);
    EXPECT_EQ(state.accessLevel, 0);
    EXPECT_EQ(menus.applied, QStringList{QStringLiteral("level 0")});
}

// Logout sets level 0, keeps the name and records "logged out" as the last menu entry.
TEST_F(Login, LogoutKeepsTheRememberedName) {
    LoginWorkflow flow(t.db(), state, menus, prompter);
    flow.login(QStringLiteral("cashier"), QStringLiteral("c5"));
    flow.logout();
    EXPECT_EQ(state.accessLevel, 0);
    EXPECT_EQ(state.loginName, QStringLiteral("cashier"));
    EXPECT_EQ(menus.applied.last(), QStringLiteral("logged out"));
    // A window opened while somebody is logged in can log out at once.
    state.accessLevel = 2;
    // A new workflow reads the shared state, so at level 2 it allows logout before any login of
    // its own.
    EXPECT_TRUE(LoginWorkflow(t.db(), state, menus, prompter).logoutEnabled());
}

TEST_F(Login, APasswordFromOlderDataIsHashedOnItsFirstUse) {
    // This row is written directly with Records, so PASSWD holds the typed text "pw" rather than a
    // hash.
    Records::insert(t.db(), QStringLiteral("Market"),
                    {{QStringLiteral("USRNAME"), QStringLiteral("old")},
                     {QStringLiteral("PASSWD"), QStringLiteral("pw")},
                     {QStringLiteral("AC1"), 2}},
                    "test");
    LoginWorkflow flow(t.db(), state, menus, prompter);
    // The first login matches the typed text, and after it the stored value is a hash. The second
    // login must then match against that hash.
    EXPECT_EQ(flow.login(QStringLiteral("old"), QStringLiteral("pw")),
              LoginWorkflow::Outcome::LoggedIn);
    const QString stored = storedPassword(t, QStringLiteral("old"));
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_EQ(flow.login(QStringLiteral("old"), QStringLiteral("pw")),
              LoginWorkflow::Outcome::LoggedIn);
}

TEST_F(Login, AStoreThatIsGoneIsReported) {
    auto gone = t.connect(QStringLiteral("gone"));
    const QSqlDatabase db = gone->db();
    LoginWorkflow flow(db, state, menus, prompter);
    // The connection is dropped after the workflow took its copy of the handle. The login returns
    // Failed, one entry lands in asked(), and no menus are applied.
    gone.reset();
    EXPECT_EQ(flow.login(QStringLiteral("admin"), QStringLiteral("a1")),
              LoginWorkflow::Outcome::Failed);
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(menus.applied.isEmpty());
}

class UserPanel : public ::testing::Test {
protected:
    // Loads after adding the two users, so the panel starts on admin at position 0.
    void SetUp() override {
        addUser(t, QStringLiteral("admin"), QStringLiteral("a1"), 1, QStringLiteral("ผู้จัดการ"));
        addUser(t, QStringLiteral("cashier"), QStringLiteral("c5"), 5, QStringLiteral("แคชเชียร์"));
        flow.load();
    }
    // Field order here is title, login name, password, repeat, level, which differs from addUser's
    // order.
    static UserEditWorkflow::Entries entries(const char* title, const char* name,
                                             const char* password, const char* again,
                                             QVariant level) {
        return {QString::fromUtf8(title), QString::fromUtf8(name), QString::fromUtf8(password),
                QString::fromUtf8(again), level};
    }
    // Checks a name and password against the stored row directly, without going through
    // LoginWorkflow.
    bool canLogIn(const QString& name, const QString& password) {
        const auto user = UserStore::find(t.db(), name);
        return user && PasswordHash::matches(user->password, password);
    }
    TestDatabase t;
    ScriptedPrompter prompter;
    // Built after t and prompter because members are initialised in declaration order, so t.db()
    // is ready.
    UserEditWorkflow flow{t.db(), prompter};
};

TEST_F(UserPanel, BrowsesWithoutShowingPasswords) {
    EXPECT_EQ(flow.count(), 2);
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("admin"));
    EXPECT_TRUE(flow.shown().password.isEmpty());
    flow.next();
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("cashier"));
    EXPECT_EQ(flow.shown().level, QVariant(5));
    // next() stops at the last row instead of wrapping; position() is 0-based, so it stays at 1 of
    // 2.
    flow.next(); // stays on the last
    EXPECT_EQ(flow.position(), 1);
    flow.previous();
    EXPECT_EQ(flow.shown().title, QStringLiteral("ผู้จัดการ"));
    EXPECT_TRUE(flow.canAdd() && flow.canEdit() && flow.canMove());
    // While browsing, save and cancel are off; add, edit and move are on.
    EXPECT_FALSE(flow.canSave() || flow.canCancel());
}

TEST_F(UserPanel, AddsAUserWithAHashedPassword) {
    flow.add();
    EXPECT_TRUE(flow.isEditing());
    // Editing turns add, edit and move off, and the shown record is empty.
    EXPECT_FALSE(flow.canAdd() || flow.canEdit() || flow.canMove());
    EXPECT_TRUE(flow.shown().loginName.isEmpty());
    // A successful save ends editing, shows the new user and stores a hash of "s3" rather than the
    // text itself.
    EXPECT_EQ(flow.save(entries("พนักงานขาย", "somchai", "s3", "s3", 5)),
              UserEditWorkflow::Saved::Yes);
    EXPECT_FALSE(flow.isEditing());
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("somchai"));
    EXPECT_EQ(flow.count(), 3);
    EXPECT_NE(storedPassword(t, QStringLiteral("somchai")), QStringLiteral("s3"));
    EXPECT_TRUE(canLogIn(QStringLiteral("somchai"), QStringLiteral("s3")));
}

TEST_F(UserPanel, DifferingPasswordsKeepEditingAndSaveNothing) {
    flow.add();
    // Differing passwords are reported only through the return value: no message, no row, and the
    // typed entries stay on screen.
    EXPECT_EQ(flow.save(entries("x", "somchai", "s3", "s4", 5)),
              UserEditWorkflow::Saved::PasswordsDiffer);
    EXPECT_TRUE(flow.isEditing());
    EXPECT_TRUE(prompter.texts().isEmpty()); // no message
    EXPECT_FALSE(UserStore::find(t.db(), QStringLiteral("somchai")));
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("somchai")); // typed entries kept
}

TEST_F(UserPanel, ADuplicateLoginNameIsToldAndKeepsEditing) {
    flow.add();
    // A duplicate name shows a message and keeps the typed entries. The user count stays at 2.
    EXPECT_EQ(flow.save(entries("x", "cashier", "p", "p", 4)), UserEditWorkflow::Saved::Refused);
    EXPECT_EQ(prompter.last(), QStringLiteral("มี User Name นี้อยู่แล้ว กรุณาใช้ชื่ออื่น"));
    EXPECT_TRUE(flow.isEditing());
    EXPECT_EQ(flow.shown().title, QStringLiteral("x"));
    EXPECT_EQ(UserStore::all(t.db()).size(), 2);
    // Renaming a user onto another's name is refused the same way.
    flow.cancel();
    flow.edit();
    // Editing admin with empty password fields but a name taken by another user is refused.
    // admin's row, including its password, is unchanged.
    EXPECT_EQ(flow.save(entries("ผู้จัดการ", "cashier", "", "", 1)), UserEditWorkflow::Saved::Refused);
    EXPECT_TRUE(canLogIn(QStringLiteral("admin"), QStringLiteral("a1")));
}

TEST_F(UserPanel, ChangingAUserKeepsThePasswordUnlessOneIsTyped) {
    flow.next();
    flow.edit();
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("cashier"));
    // Empty password fields keep the stored password. The rename replaces the old name rather than
    // adding a second row, since "cashier" is no longer found.
    EXPECT_EQ(flow.save(entries("หัวหน้า", "cashier2", "", "", 2)), UserEditWorkflow::Saved::Yes);
    EXPECT_FALSE(UserStore::find(t.db(), QStringLiteral("cashier")));
    const auto changed = UserStore::find(t.db(), QStringLiteral("cashier2"));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->accessLevel(), 2);
    EXPECT_EQ(changed->title, QStringLiteral("หัวหน้า"));
    EXPECT_TRUE(canLogIn(QStringLiteral("cashier2"), QStringLiteral("c5")));

    flow.edit();
    // A typed password replaces the old one, so "c5" stops working.
    EXPECT_EQ(flow.save(entries("หัวหน้า", "cashier2", "new", "new", 2)),
              UserEditWorkflow::Saved::Yes);
    EXPECT_TRUE(canLogIn(QStringLiteral("cashier2"), QStringLiteral("new")));
    EXPECT_FALSE(canLogIn(QStringLiteral("cashier2"), QStringLiteral("c5")));
}

TEST_F(UserPanel, CancelDropsTheChangesAndANewUserWithoutLevelHasNone) {
    flow.edit();
    // Cancel ends editing and shows the stored admin again.
    flow.cancel();
    EXPECT_FALSE(flow.isEditing());
    EXPECT_EQ(flow.shown().loginName, QStringLiteral("admin"));
    flow.add();
    // A null level is stored as null, and accessLevel() reads it as 0.
    EXPECT_EQ(flow.save(entries("", "temp", "t", "t", QVariant())), UserEditWorkflow::Saved::Yes);
    const auto temp = UserStore::find(t.db(), QStringLiteral("temp"));
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->level.isNull());
    EXPECT_EQ(temp->accessLevel(), 0);
}

} // namespace
