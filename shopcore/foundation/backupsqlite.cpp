#include "backup.h"
#include "backuptext.h"
#include "connection.h"
#include "exclusiveuse.h"
#include "installer.h"
#include "schema.h"
#include "sql.h"
#include "sqlitehandle.h"
#include "storeerror.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

namespace {

constexpr int PagesPerStep = 256;
constexpr int BusyWaitMs = 30000;

[[noreturn]] void fail(const char* where, const QString& sentence, const QString& engine) {
    throw StoreError(StoreError::Kind::Engine, QString::fromLatin1(where),
                     sentence + QStringLiteral("\n\n") + engine);
}

// An engine handle of our own, closed when it goes.
struct Handle {
    sqlite3* db = nullptr;
    Handle(const QString& file, int flags, const char* where) {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr) != SQLITE_OK)
            fail(where, BackupText::CannotRead.arg(file), QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_busy_timeout(db, 5000);
    }
    ~Handle() { sqlite3_close(db); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

// The copy as a store of the alias: a connection of its own to the scratch file.
AliasEntry copyAlias(const AliasEntry& alias, const QString& payload) {
    AliasEntry copy = alias;
    copy.folder = QFileInfo(payload).absolutePath();
    copy.embeddedDefault = false;
    return copy;
}

} // namespace

namespace BackupSqlite {

int copyStore(const AliasEntry& alias, const QString& payload, const Backup::Progress& progress) {
    const QString file = alias.sqliteFile();
    if (!QFileInfo::exists(file))
        throw StoreError(StoreError::Kind::Unreachable, QStringLiteral("BackupSqlite::copyStore"),
                         QStringLiteral("unable to open database file: %1").arg(file));
    {
        Handle source(file, SQLITE_OPEN_READONLY, "BackupSqlite::copyStore");
        Handle target(payload, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      "BackupSqlite::copyStore");
        sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
        if (!backup)
            fail("BackupSqlite::copyStore", BackupText::Failed,
                 QString::fromUtf8(sqlite3_errmsg(target.db)));
        // Page by page, so that other stations keep writing meanwhile; a write by another
        // connection starts the copy again. When writers keep it from ever finishing, the rest
        // is copied in one step, which holds the writers off for that moment.
        int rc = SQLITE_OK;
        int steps = 0;
        const QDeadlineTimer waiting(BusyWaitMs);
        while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            const int total = std::max(1, sqlite3_backup_pagecount(backup));
            const bool lastResort = steps > 8 + 4 * total / PagesPerStep;
            rc = sqlite3_backup_step(backup, lastResort ? -1 : PagesPerStep);
            ++steps;
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                // Writers hold the file a moment at a time; the exclusive use of maintenance or
                // stock processing holds it for long: give up then, with the engine's word.
                if (waiting.hasExpired())
                    break;
                QThread::msleep(25);
                continue;
            }
            if (progress)
                progress(int((total - sqlite3_backup_remaining(backup)) * 100LL / total));
        }
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            fail("BackupSqlite::copyStore", BackupText::Failed,
                 QString::fromUtf8(sqlite3_errstr(rc)));
    }
    Connection copy(copyAlias(alias, payload), QStringLiteral("backup-copy"));
    return Installer::version(copy.db());
}

void restoreStore(const AliasEntry& alias, const QString& payload, const QString& busy) {
    {
        // The copy must be a whole store of a layout this program can bring up to its own.
        Connection copy(copyAlias(alias, payload), QStringLiteral("restore-copy"));
        const QString verdict = textOf(scalar(copy.db(), QStringLiteral("PRAGMA integrity_check"),
                                              {}, "BackupSqlite::restoreStore"));
        if (verdict != QLatin1String("ok"))
            fail("BackupSqlite::restoreStore", BackupText::Damaged.arg(payload), verdict);
        Installer::upgrade(copy.db());
    }
    Connection live(alias, QStringLiteral("restore"));
    ExclusiveUse exclusive(live.db(), busy);
    sqlite3* target = sqliteHandleOf(live.db());
    if (!target)
        fail("BackupSqlite::restoreStore", BackupText::RestoreFailed,
             QStringLiteral("no engine handle"));
    Handle source(payload, SQLITE_OPEN_READONLY, "BackupSqlite::restoreStore");
    // In one step: the store's pages are replaced in one write transaction, all or nothing.
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source.db, "main");
    if (!backup)
        fail("BackupSqlite::restoreStore", BackupText::RestoreFailed,
             QString::fromUtf8(sqlite3_errmsg(target)));
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        fail("BackupSqlite::restoreStore", BackupText::RestoreFailed,
             QString::fromUtf8(sqlite3_errstr(rc)));
}

} // namespace BackupSqlite
