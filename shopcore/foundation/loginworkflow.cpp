/*
 * Checks a login against the users table and turns the result into program state, menus and panel
 * flags. `login` looks the user up and checks the password. A user whose stored password must be
 * replaced first goes through `chooseNewPassword`, which stores the new one. On success, a
 * password stored as typed text is hashed. Whatever the outcome, except a failed lookup, the menus
 * are reapplied for the level that is now current. `logout` only resets the level and the menus;
 * the greeting and panel flags keep their last values.
 */
#include "loginworkflow.h"
#include "accessmenus.h"
#include "passwordhash.h"
#include "programstate.h"
#include "prompter.h"
#include "storeerror.h"
#include "usermessage.h"
#include "userstore.h"

LoginWorkflow::LoginWorkflow(const QSqlDatabase& db, ProgramState& state, AccessMenus& menus,
                             Prompter& prompter)
    : m_db(db), m_state(state), m_menus(menus), m_prompter(prompter),
      // Someone logged in before this window opened can still log out.
      m_logoutEnabled(state.accessLevel > 0) {}

LoginWorkflow::Outcome LoginWorkflow::login(const QString& loginName, const QString& password) {
    std::optional<UserRecord> user;
    // A store failure is reported as it is and returns before the menus are touched, so the access
    // level and menus stay exactly as they were.
    try {
        user = UserStore::find(m_db, loginName);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return Outcome::Failed;
    }
    // Stays UnknownName when no user is found, so the current level is kept and still reapplied
    // below.
    Outcome outcome = Outcome::UnknownName;
    bool wrongPassword = false;
    if (user) {
        wrongPassword = !PasswordHash::matches(user->password, password);
        // The || short-circuits: only a user whose password matched is asked for a new one, and a
        // refused or cancelled new password counts as a wrong password without setting
        // wrongPassword.
        if (wrongPassword ||
            (PasswordHash::mustSetNew(user->password) && !chooseNewPassword(loginName))) {
            m_greeting.clear();
            m_state.accessLevel = 0;
            outcome = Outcome::WrongPassword;
        } else {
            m_state.loginName = loginName;
            m_state.accessLevel = user->accessLevel();
            m_logoutEnabled = true;
            m_goToWorkShown = true;
            m_greeting = QStringLiteral("Hello ") + user->title;
            outcome = Outcome::LoggedIn;
            // After a successful chooseNewPassword the stored value is still the must-set-new one
            // read earlier, so this branch is skipped and the new password is not stored twice.
            if (!PasswordHash::isHash(user->password) &&
                !PasswordHash::mustSetNew(user->password)) {
                // A password carried over as typed text is hashed on its first use.
                try {
                    UserStore::rehash(m_db, loginName, password);
                } catch (const StoreError&) {
                    // Stays as it was; the next login tries again.
                }
            }
        }
    }
    m_menus.applyAccessLevel(m_state.accessLevel);
    // Level 1 alone shows the user panel; any other level, including 0 after a failure, hides it.
    m_userPanelShown = m_state.accessLevel == 1;
    // loggedIn runs after applyAccessLevel, so it sees the menus already set for the new level.
    if (outcome == Outcome::LoggedIn)
        m_menus.loggedIn();
    // A new password refused or given up has said its own word.
    if (outcome == Outcome::UnknownName || wrongPassword)
        m_prompter.information(wrongLoginMessage());
    return outcome;
}

QString LoginWorkflow::wrongLoginMessage() {
    return QStringLiteral("ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง");
}

bool LoginWorkflow::chooseNewPassword(const QString& loginName) {
    const QString title = QStringLiteral("ตั้งรหัสผ่านใหม่");
    const auto typed =
        m_prompter.input(title,
                         QStringLiteral("ผู้ใช้นี้ยังไม่มีรหัสผ่าน กรุณาตั้งรหัสผ่านใหม่ (ไม่เกิน %1 ตัวอักษร)")
                             .arg(PasswordHash::MaxTyped),
                         QString());
    // An empty optional means the prompt was cancelled, which is different from an empty text;
    // that case is checked next.
    if (!typed)
        return false;
    // size() counts UTF-16 code units, so MaxTyped limits those units, not visible letters.
    if (typed->isEmpty() || typed->size() > PasswordHash::MaxTyped) {
        m_prompter.information(
            QStringLiteral("รหัสผ่านต้องมี 1 ถึง %1 ตัวอักษร").arg(PasswordHash::MaxTyped));
        return false;
    }
    const auto again = m_prompter.input(title, QStringLiteral("รหัสผ่านใหม่ (อีกครั้ง)"), QString());
    if (!again)
        return false;
    if (*again != *typed) {
        m_prompter.information(QStringLiteral("รหัสผ่านทั้งสองครั้งไม่ตรงกัน"));
        return false;
    }
    try {
        // The typed text is handed to rehash, which stores it in place of the value that required
        // a new password.
        UserStore::rehash(m_db, loginName, *typed);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    return true;
}

void LoginWorkflow::logout() {
    m_state.accessLevel = 0;
    m_menus.applyLoggedOut();
}
