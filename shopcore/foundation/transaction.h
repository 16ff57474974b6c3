#pragma once

#include <QSqlDatabase>
#include <functional>

// All or nothing: begun on construction, rolled back on destruction unless committed.
// WriteLockNow takes the write lock at once (SQLite "BEGIN IMMEDIATE"), for a step that
// reads a number and writes it back before another station may do the same.
class Transaction {
public:
    enum class Lock { Deferred, WriteLockNow };

    explicit Transaction(const QSqlDatabase& db, Lock lock = Lock::Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

    // For tests of a connection that drops at COMMIT: the next commit of this process closes
    // its connection and fails (StoreError Unreachable) after the commit was written
    // (AnswerLost: the server has it, the answer never came) or without it (NotWritten).
    // `meanwhile` runs after the connection closed, before the failure is reported.
    enum class CommitFault { None, AnswerLost, NotWritten };
    static void failNextCommit(CommitFault fault, std::function<void()> meanwhile = {});

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
