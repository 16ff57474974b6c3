#include "exclusiveuse.h"

#include "connection.h"
#include "dialect.h"
#include "sql.h"
#include "storeerror.h"
#include "storeuselock.h"

#include <QSqlQuery>

// On PostgreSQL and on an SQLite store in write-ahead-log mode (a local folder) the exclusive use
// is a lock that every document save takes shared for its transaction (an advisory lock, or the
// lock file beside the store): a save is refused while processing runs, and processing cannot
// start while a save is under way. Other stations merely having the store open do not stop it.
// With the rollback journal (a store on a network share) the connection holds the file's
// exclusive lock instead, so no other station reads or writes meanwhile.

namespace {

// One lock per store: the same key in every program, the schema (one per test on a shared
// server) as the second half.
const QString LockKey = QStringLiteral("1952803702, hashtext(current_schema())");

bool isPostgres(const QSqlDatabase& db) {
    return Dialect::of(db).isPostgres();
}

} // namespace

const QString& ExclusiveUse::busyMessage() {
    static const QString text =
        QStringLiteral("มีเครื่องอื่นกำลังใช้ฐานข้อมูลอยู่ ... ยังปรับ STOCK สินค้าไม่ได้ตอนนี้ "
                       "ให้ทุกเครื่องเลิกใช้งานก่อน แล้วเริ่มใหม่อีกครั้ง");
    return text;
}

const QString& ExclusiveUse::processingMessage() {
    static const QString text =
        QStringLiteral("มีเครื่องอื่นกำลังปรับ STOCK สินค้าอยู่ ... ยังบันทึกข้อมูลไม่ได้ตอนนี้ "
                       "รอสักครู่ และบันทึกใหม่อีกครั้ง");
    return text;
}

QString ExclusiveUse::postgresTransactionLockSql(const QString& marker) {
    return QStringLiteral("DO $tekvo$ BEGIN IF NOT pg_try_advisory_xact_lock(%1) THEN "
                          "RAISE EXCEPTION '%2'; END IF; END $tekvo$;")
        .arg(LockKey, marker);
}

ExclusiveUse::ExclusiveUse(const QSqlDatabase& db) : ExclusiveUse(db, busyMessage()) {}

ExclusiveUse::ExclusiveUse(const QSqlDatabase& db, const QString& busy) : m_db(db) {
    if (isPostgres(db)) {
        const bool taken =
            scalar(db, QStringLiteral("SELECT pg_try_advisory_lock(%1)").arg(LockKey), {},
                   "ExclusiveUse")
                .toBool();
        if (!taken)
            throw StoreError(StoreError::Kind::Locked, QStringLiteral("ExclusiveUse"), busy);
        return;
    }
    if (StoreUseLock::isAttached(db)) {
        // Write-ahead log: the lock file beside the store, the file's own locks being shared
        // by every open connection. Waiting a moment lets a save being written finish first.
        if (!StoreUseLock::takeExclusive(db, 1500))
            throw StoreError(StoreError::Kind::Locked, QStringLiteral("ExclusiveUse"), busy);
        return;
    }
    // Rollback journal (a store on a network share): the file's exclusive lock.
    // The lock is kept after the transaction ends: exclusive locking mode never releases it.
    // Waiting a moment lets a save that is just being written finish first.
    runSql(db, QStringLiteral("PRAGMA busy_timeout = 1500"), "ExclusiveUse");
    runSql(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), "ExclusiveUse");
    try {
        runSql(db, QStringLiteral("BEGIN EXCLUSIVE"), "ExclusiveUse");
        runSql(db, QStringLiteral("COMMIT"), "ExclusiveUse");
    } catch (const StoreError&) {
        // Normal locking again, and the shared lock of the attempt let go at the next read.
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA locking_mode = NORMAL"));
        q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        q.finish();
        q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        throw StoreError(StoreError::Kind::Locked, QStringLiteral("ExclusiveUse"), busy);
    }
}

ExclusiveUse::~ExclusiveUse() {
    if (StoreUseLock::releaseExclusive(m_db))
        return;
    if (!m_db.isOpen())
        return;
    QSqlQuery q(m_db);
    if (isPostgres(m_db)) {
        q.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(LockKey));
        return;
    }
    // Back to normal locking; the lock goes with the next access of the file.
    q.exec(QStringLiteral("PRAGMA locking_mode = NORMAL"));
    q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    q.finish();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(Connection::SqliteBusyTimeoutMs));
}

void ExclusiveUse::refuseWhileProcessing(const QSqlDatabase& db) {
    if (!isPostgres(db)) {
        if (!StoreUseLock::holdSharedForTransaction(db))
            throw StoreError(StoreError::Kind::Locked,
                             QStringLiteral("ExclusiveUse::refuseWhileProcessing"),
                             processingMessage());
        return;
    }
    const bool free =
        scalar(db, QStringLiteral("SELECT pg_try_advisory_xact_lock_shared(%1)").arg(LockKey), {},
               "ExclusiveUse::refuseWhileProcessing")
            .toBool();
    if (!free)
        throw StoreError(StoreError::Kind::Locked,
                         QStringLiteral("ExclusiveUse::refuseWhileProcessing"),
                         processingMessage());
}
