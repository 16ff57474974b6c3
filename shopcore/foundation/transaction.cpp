#include "transaction.h"
#include "dialect.h"
#include "sql.h"
#include "statement.h"
#include "storeerror.h"
#include "storefaults.h"
#include "storefile.h"
#include "storeuselock.h"

#include <QSqlQuery>

Transaction::Transaction(const QSqlDatabase& db, Lock lock) : m_db(db) {
    runSql(m_db, Dialect::of(m_db).beginTransaction(lock == Lock::WriteLockNow),
           "Transaction::begin");
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        // A connection lost meanwhile has nothing left to roll back.
        if (m_db.isOpen()) {
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        StoreUseLock::transactionEnded(m_db);
    }
}

void Transaction::commit() {
    // A store file removed or replaced under the connection takes the save nowhere: refused,
    // and rolled back when the transaction goes.
    StoreFile::checkStillInPlace(m_db);
    if (StoreFaults* faults = StoreFaults::of(m_db))
        faults->atCommit(m_db);
    runSql(m_db, QStringLiteral("COMMIT"), "Transaction::commit");
    m_open = false;
    StoreUseLock::transactionEnded(m_db);
}
