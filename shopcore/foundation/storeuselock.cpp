/*
 * Holds, per connection name, the store file, its "-use" lock file, a descriptor opened on the
 * first lock attempt, and which flock that descriptor holds. attach sets the files, takeExclusive
 * and releaseExclusive move the state between Nothing and Alone, holdSharedForTransaction and
 * transactionEnded between Nothing and Shared, and detach closes the descriptor, dropping its
 * lock. One mutex guards every entry; flock is only tried without blocking, and takeExclusive
 * sleeps with the mutex released.
 */
#include "storeuselock.h"

#include "storeerror.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What this connection's descriptor holds, so repeated calls return early instead of calling flock
// again.
enum class Held { Nothing, Shared, Alone };

struct Entry {
    QString storeFile;
    QString lockFile;
    int fd = -1;
    Held held = Held::Nothing;
};

QMutex mutex;
QHash<QString, Entry>& entries() {
    static QHash<QString, Entry> map;
    return map;
}

void closeEntry(Entry& e) {
    if (e.fd >= 0)
        ::close(e.fd); // lets go of its lock too
    e.fd = -1;
    e.held = Held::Nothing;
}

// The lock file opened for the entry, made when missing with the store file's mode, as the
// engine makes its own files beside the store (a folder shared by a group of accounts).
int fdOf(Entry& e) {
    if (e.fd >= 0)
        return e.fd;
    const QByteArray path = QFile::encodeName(e.lockFile);
    struct stat store {};
    // The lock file takes the store's read and write bits, e.g. a 0664 store gives a 0664 lock
    // file; with no store file it is 0600.
    const mode_t mode = ::stat(QFile::encodeName(e.storeFile).constData(), &store) == 0
                            ? (store.st_mode & 0666)
                            : 0600;
    e.fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
    if (e.fd >= 0)
        (void)::fchmod(e.fd, mode); // whatever the umask; refused on another account's file
    else
        e.fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC); // a lock needs no writing
    if (e.fd < 0) {
        // Saved at once: building the message below may change errno.
        const int error = errno;
        throw StoreError(StoreError::Kind::Unreachable, QStringLiteral("StoreUseLock"),
                         QStringLiteral("เปิดแฟ้ม %1 ข้างฐานข้อมูลไม่ได้ ... โฟลเดอร์ของฐานข้อมูลอาจเขียน"
                                        "ไม่ได้ หรือแฟ้มนั้นเป็นของผู้ใช้อื่น\n%2")
                             .arg(e.lockFile, QString::fromLocal8Bit(std::strerror(error))));
    }
    return e.fd;
}

bool tryLock(int fd, int operation) {
    int rc;
    do
        rc = ::flock(fd, operation | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

namespace StoreUseLock {

QString lockFileOf(const QString& storeFile) {
    return storeFile + QStringLiteral("-use");
}

void attach(const QSqlDatabase& db, const QString& storeFile) {
    const QMutexLocker lock(&mutex);
    Entry& e = entries()[db.connectionName()];
    const QString file = lockFileOf(storeFile);
    // Attaching again to the same store keeps the descriptor and any lock it holds; another store
    // first closes the old descriptor, so no lock remains on the old lock file.
    if (e.lockFile != file) {
        closeEntry(e);
        e.storeFile = storeFile;
        e.lockFile = file;
    }
}

void detach(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    auto it = entries().find(db.connectionName());
    if (it == entries().end())
        return;
    closeEntry(*it);
    entries().erase(it);
}

bool isAttached(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    return entries().contains(db.connectionName());
}

bool takeExclusive(const QSqlDatabase& db, int waitMs) {
    // A save that is being written finishes first: its lock goes at its commit.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        {
            const QMutexLocker lock(&mutex);
            auto it = entries().find(db.connectionName());
            // A connection not attached, its store not in write-ahead-log mode, needs no lock
            // file, so it counts as exclusive at once.
            if (it == entries().end())
                return true;
            if (it->held == Held::Alone)
                return true;
            // fdOf may throw; the QMutexLocker lets go of the mutex as the exception leaves the
            // block.
            if (tryLock(fdOf(*it), LOCK_EX)) {
                it->held = Held::Alone;
                return true;
            }
        }
        // Checked after an attempt, so a waitMs of 0 still tries once; 100 gives about five tries
        // 20 ms apart, and a negative waitMs makes the deadline never expire.
        if (deadline.hasExpired())
            return false;
        // Slept with the mutex released, so other threads of this program can end their
        // transactions meanwhile.
        QThread::msleep(20);
    }
}

bool releaseExclusive(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    auto it = entries().find(db.connectionName());
    if (it == entries().end() || it->held != Held::Alone)
        return false;
    ::flock(it->fd, LOCK_UN);
    it->held = Held::Nothing;
    return true;
}

bool holdSharedForTransaction(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    auto it = entries().find(db.connectionName());
    // Already holding shared, or holding exclusive use itself, the connection goes on without a
    // second lock.
    if (it == entries().end() || it->held != Held::Nothing)
        return true;
    // Failing leaves held at Nothing, so the caller holds nothing to let go.
    if (!tryLock(fdOf(*it), LOCK_SH))
        return false;
    it->held = Held::Shared;
    return true;
}

void transactionEnded(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    auto it = entries().find(db.connectionName());
    // Only a shared lock is let go here, so a transaction ending under exclusive use keeps that
    // use.
    if (it == entries().end() || it->held != Held::Shared)
        return;
    ::flock(it->fd, LOCK_UN);
    it->held = Held::Nothing;
}

} // namespace StoreUseLock
