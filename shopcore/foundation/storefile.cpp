/*
 * Records, per connection name, the device and inode of the SQLite file the connection opened, and
 * compares them later with whatever is at that path, throwing an Unreachable StoreError in Thai
 * when the file is gone or another one is there. The header has remember follow the open and
 * checkStillInPlace precede a commit, and forget drops the record. refuseReadOnly is separate: it
 * checks write access to the store, its folder and the -wal and -shm files beside it. The map is
 * shared by all threads under one mutex.
 */
#include "storefile.h"
#include "storeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Device and inode name the file itself rather than its path, so a file removed and made again, or
// renamed into place, at the same path gives a different pair.
struct Identity {
    QString file;
    dev_t device = 0;
    ino_t inode = 0;
};

QMutex mutex;
QHash<QString, Identity>& opened() {
    static QHash<QString, Identity> map;
    return map;
}

// Fills `id` only when stat succeeds; a missing path returns false and leaves it as it was.
bool identify(const QString& file, Identity* id) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return false;
    id->file = file;
    id->device = st.st_dev;
    id->inode = st.st_ino;
    return true;
}

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

namespace StoreFile {

void remember(const QSqlDatabase& db, const QString& storeFile) {
    Identity id;
    // A file that cannot be stat'ed is not recorded, so checkStillInPlace later returns without a
    // check for this connection.
    if (!identify(storeFile, &id))
        return;
    const QMutexLocker lock(&mutex);
    opened().insert(db.connectionName(), id);
}

void forget(const QSqlDatabase& db) {
    const QMutexLocker lock(&mutex);
    opened().remove(db.connectionName());
}

void checkStillInPlace(const QSqlDatabase& db) {
    Identity was;
    {
        const QMutexLocker lock(&mutex);
        const auto it = opened().constFind(db.connectionName());
        // No record: the connection is not an SQLite store's, or its file was never recorded.
        if (it == opened().cend())
            return;
        // The record is copied so that the stat below runs without the mutex held.
        was = *it;
    }
    Identity now;
    // Example: the store deleted makes identify fail; a new file at the same path passes identify
    // but has another inode; both reach the throw.
    if (identify(was.file, &now) && now.device == was.device && now.inode == was.inode)
        return;
    throw StoreError(StoreError::Kind::Unreachable, QStringLiteral("StoreFile"),
                     QStringLiteral("ไม่พบแฟ้มฐานข้อมูล %1 ที่เปิดใช้อยู่ ... แฟ้มหรือโฟลเดอร์ของฐานข้อมูลถูกลบ "
                                    "ย้าย หรือมีแฟ้มอื่นมาแทน จึงยังไม่ได้บันทึก ข้อมูลยังอยู่บนหน้าจอ "
                                    "นำแฟ้มฐานข้อมูลกลับมาที่เดิม แล้วบันทึกใหม่อีกครั้ง")
                         .arg(was.file));
}

void refuseReadOnly(const QString& storeFile) {
    const QFileInfo store(storeFile);
    // The folder is checked too, since the engine makes its -wal and -shm files there; those two
    // are listed only when they already exist.
    QStringList paths{store.absoluteFilePath(), store.absolutePath()};
    for (const char* beside : {"-wal", "-shm"}) {
        const QString path = store.absoluteFilePath() + QLatin1String(beside);
        if (QFileInfo::exists(path))
            paths << path;
    }
    for (const QString& path : paths) {
        // A path missing at this point, such as a store not made yet, is skipped rather than
        // refused.
        if (!QFileInfo::exists(path) || writable(path))
            continue;
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("StoreFile"),
                         QStringLiteral("ฐานข้อมูล %1 เป็นแบบอ่านอย่างเดียว ... %2 เขียนไม่ได้ "
                                        "ต้องให้สิทธิ์เขียนแฟ้มฐานข้อมูลและโฟลเดอร์ของแฟ้มก่อน "
                                        "แล้วเปิดโปรแกรมใหม่อีกครั้ง")
                             .arg(store.absoluteFilePath(), path));
    }
}

} // namespace StoreFile
