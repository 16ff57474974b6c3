/*
 * Creates the first administrator of an empty user store. needed() reports whether UserStore has
 * no users yet, and create() checks that the two typed passwords agree before asking UserStore to
 * create the account. Every refusal is told to the user through the Prompter and returns false.
 */
#include "firstuserworkflow.h"
#include "prompter.h"
#include "storeerror.h"
#include "usermessage.h"
#include "userstore.h"

FirstUserWorkflow::FirstUserWorkflow(const QSqlDatabase& db, Prompter& prompter)
    : m_db(db), m_prompter(prompter) {}

QString FirstUserWorkflow::passwordsDifferMessage() {
    return QStringLiteral("Password ทั้งสองช่องไม่ตรงกัน กรุณาพิมพ์ใหม่");
}

bool FirstUserWorkflow::needed() const {
    return !UserStore::hasUsers(m_db);
}

bool FirstUserWorkflow::create(const QString& loginName, const QString& title,
                               const QString& password, const QString& again) {
    // The mismatch is caught before the store is touched, so nothing is written for a typing slip.
    if (password != again) {
        m_prompter.information(passwordsDifferMessage());
        return false;
    }
    // Only StoreError is turned into a message and a false result; any other exception reaches the
    // caller.
    try {
        UserStore::createFirstAdministrator(m_db, loginName, title, password);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    return true;
}
