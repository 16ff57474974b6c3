#include "transaction.h"
#include "dialect.h"
#include "sql.h"
#include "statement.h"
#include "storeerror.h"
#include "storefile.h"
#include "storeuselock.h"

#include <QSqlQuery>
#include <mutex>

namespace {
std::mutex faultMutex;
Transaction::CommitFault nextCommitFault = Transaction::CommitFault::None;
std::function<void()> faultMeanwhile;
} // namespace

Transaction::Transaction(const QSqlDatabase& db, Lock lock) : m_db(db) {
    runSql(m_db, Dialect::of(m_db).beginTransaction(lock == Lock::WriteLockNow),
           "Transaction::begin");
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
        StoreUseLock::transactionEnded(m_db);
    }
}

void Transaction::commit() {
    // A store file removed or replaced under the connection takes the save nowhere: refused,
    // and rolled back when the transaction goes.
    StoreFile::checkStillInPlace(m_db);
    CommitFault fault = CommitFault::None;
    std::function<void()> meanwhile;
    {
        const std::lock_guard<std::mutex> lock(faultMutex);
        std::swap(fault, nextCommitFault);
        std::swap(meanwhile, faultMeanwhile);
    }
    if (fault != CommitFault::None) {
        runSql(m_db,
               fault == CommitFault::AnswerLost ? QStringLiteral("COMMIT")
                                                : QStringLiteral("ROLLBACK"),
               "Transaction::commit");
        m_open = false;
        StoreUseLock::transactionEnded(m_db);
        StatementCache::forget(m_db);
        m_db.close();
        if (meanwhile)
            meanwhile();
        throw StoreError::fromEngine(
            StoreError::Kind::Unreachable, QStringLiteral("Transaction::commit"),
            QStringLiteral("server closed the connection unexpectedly"), QString());
    }
    runSql(m_db, QStringLiteral("COMMIT"), "Transaction::commit");
    m_open = false;
    StoreUseLock::transactionEnded(m_db);
}

void Transaction::failNextCommit(CommitFault fault, std::function<void()> meanwhile) {
    const std::lock_guard<std::mutex> lock(faultMutex);
    nextCommitFault = fault;
    faultMeanwhile = std::move(meanwhile);
}
