/*
 * Faults a test sets for its store's connections: settings are stored under a mutex from any
 * thread, and both hooks take what they need out under the lock and release it before running SQL
 * or a test's action.
 */
#include "testfaults.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/storeerror.h"

void TestFaults::failNextCommit(CommitFault fault, std::function<void()> meanwhile) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_commitFault = fault;
    m_meanwhile = std::move(meanwhile);
}

void TestFaults::at(Point point, std::function<void()> action) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_at[point] = std::move(action);
}

void TestFaults::atCommit(const QSqlDatabase& db) {
    CommitFault fault = CommitFault::None;
    std::function<void()> meanwhile;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping takes the fault out, so it fires on one commit only and the next commit finds
        // None.
        std::swap(fault, m_commitFault);
        std::swap(meanwhile, m_meanwhile);
    }
    if (fault == CommitFault::None)
        return;
    runSql(db,
           fault == CommitFault::AnswerLost ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"),
           "Transaction::commit");
    StatementCache::forget(db);
    QSqlDatabase(db).close();
    if (meanwhile)
        meanwhile();
    throw StoreError::fromEngine(
        StoreError::Kind::Unreachable, QStringLiteral("Transaction::commit"),
        QStringLiteral("server closed the connection unexpectedly"), QString());
}

void TestFaults::reached(Point point) {
    std::function<void()> action;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto it = m_at.find(point); it != m_at.end())
            action = it->second;
    }
    if (action)
        action();
}
