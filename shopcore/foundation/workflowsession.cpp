/*
 * Holds the connection a workflow uses and a suspect flag for it. noteError sets the flag for
 * connection errors, and reconnectIfNeeded reopens the connection and clears the flag. guarded
 * chains these around an action and tells the user about any StoreError.
 */
#include "workflowsession.h"
#include "connection.h"
#include "prompter.h"
#include "storeerror.h"
#include "usermessage.h"

void WorkflowSession::use(Connection* connection) {
    m_connection = connection;
    // A newly chosen connection starts out not suspect.
    m_suspect = false;
}

QSqlDatabase WorkflowSession::db() const {
    return m_connection ? m_connection->db() : QSqlDatabase();
}

void WorkflowSession::reconnectIfNeeded() {
    if (!m_suspect || !m_connection)
        return;
    m_connection->reopen();
    // Cleared only after reopen returns. If reopen throws, the flag stays set and the next call
    // tries again.
    m_suspect = false;
}

void WorkflowSession::noteError(const StoreError& error) {
    if (IsConnectionError(error))
        m_suspect = true;
}

void WorkflowSession::tell(const StoreError& error, const QString& lead) const {
    m_prompter.information(lead.isEmpty() ? UserMessage(error)
                                          : lead + QStringLiteral("\n\n") + UserMessage(error));
}

bool WorkflowSession::guarded(const std::function<void()>& action,
                              const std::function<QString()>& lead) {
    try {
        // Inside the try, so a failed reopen is itself noted and told, and the action is not run.
        reconnectIfNeeded();
        action();
        return true;
    } catch (const StoreError& e) {
        noteError(e);
        tell(e, lead ? lead() : QString());
        return false;
    }
}
