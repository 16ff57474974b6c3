#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

class Connection;
class Prompter;
class StoreError;

// A workflow's connection to the store and how it copes with a store error. An action run
// through guarded() that fails with a StoreError is told to the user in Thai; an error of the
// connection itself (the server or the file cannot be reached, a connection that can only read)
// has it opened again before the next action. Other errors (a locked record, a duplicate key, a
// refusal) leave the connection as it is: their transaction was rolled back.
class WorkflowSession {
public:
    explicit WorkflowSession(Prompter& prompter) : m_prompter(prompter) {}
    WorkflowSession(Connection& connection, Prompter& prompter)
        : m_connection(&connection), m_prompter(prompter) {}

    // The connection the workflow works through from now on (nullptr: none, before opening).
    void use(Connection* connection);
    bool hasConnection() const { return m_connection != nullptr; }
    Connection& connection() const { return *m_connection; }
    QSqlDatabase db() const;
    Prompter& prompter() const { return m_prompter; }

    // Opens the connection again when an earlier error may have taken it. Throws StoreError
    // while the store cannot be reached; the connection stays suspect then.
    void reconnectIfNeeded();
    // After a store error: a connection at fault is opened again before its next use.
    void noteError(const StoreError& error);
    // The connection is opened again before its next use, whatever the error said.
    void markSuspect() { m_suspect = true; }
    bool suspect() const { return m_suspect; }

    // Tells the user a store error: the workflow's own sentence (when given) above the Thai
    // sentence for the error and the engine's text.
    void tell(const StoreError& error, const QString& lead = {}) const;

    // Opens the connection again if need be and runs the action. A StoreError it throws is
    // noted and told (below the lead's text, when the lead gives one); false then.
    bool guarded(const std::function<void()>& action, const std::function<QString()>& lead = {});

private:
    Connection* m_connection = nullptr;
    Prompter& m_prompter;
    bool m_suspect = false;
};
