#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

// A backup file: a short text head that names what the file holds, then the engine's own copy
// of the store (an SQLite database file, or a PostgreSQL dump in its custom format) with its
// length and SHA-256, so that a damaged or foreign file is known before anything is touched.
//
//   TEKVO-BACKUP 1
//   suite=tekvo
//   layout=1
//   taken=2026-12-12T14:30:05
//   engine=sqlite            (or postgres)
//   schema=                  (postgres: the schema the dump holds)
//   size=123456
//   sha256=<64 hex digits>
//   <empty line>
//   <payload>
struct BackupInfo {
    static inline const QString Suite = QStringLiteral("tekvo");

    QString suite = Suite;
    int layout = 0;
    QDateTime taken;
    QString engine; // "sqlite" or "postgres"
    QString schema;
    qint64 size = 0;
    QByteArray sha256; // hex
};

namespace BackupFile {
using Progress = std::function<void(int percent)>;

// Writes the head and the payload file into `file`, replacing it only when complete. The
// size and checksum are taken from the payload. Throws StoreError with a Thai message.
void write(const QString& file, BackupInfo info, const QString& payload,
           const Progress& progress = {});
// Reads the head; throws StoreError (Refused) with a Thai message for a file that is not a
// backup of this suite, or whose head is damaged.
BackupInfo readHead(const QString& file);
// Copies the payload into `payload` and checks its length and checksum; throws StoreError
// (Refused) for a damaged file.
BackupInfo extract(const QString& file, const QString& payload, const Progress& progress = {});
} // namespace BackupFile
