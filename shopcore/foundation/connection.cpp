#include "connection.h"
#include "installer.h"
#include "privatefiles.h"
#include "statement.h"
#include "storeerror.h"
#include "storefaults.h"
#include "storefile.h"
#include "storefolder.h"
#include "storestatistics.h"
#include "storeuselock.h"
#include "thaicollation.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>

namespace {
QAtomicInt counter;

StoreError missingFile(const QString& where, const QString& file) {
    return StoreError(StoreError::Kind::Unreachable, where,
                      QStringLiteral("unable to open database file: %1").arg(file));
}

// SQLite is given the file as a URI in mode "rw": the engine then opens the file only when it
// is there, at the first opening and at every reopening, and never makes an empty store of a
// missing one.
QString existingFileUri(const QString& file) {
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=rw");
}

// On a local disk the store writes ahead to its log: a commit is one append to the log and
// syncs only at checkpoints, and readers never wait for a writer. With synchronous = NORMAL a
// power cut may lose the last commits before a checkpoint, never corrupt the store. A store on
// a network share keeps the rollback journal, as the log's index lives in shared memory that
// only programs on one machine share. The mode is kept in the file: it is changed only when it
// is not the one wanted, which waits for the other connections.
void chooseJournal(const QSqlDatabase& db, const QString& file) {
    const QString wanted = StoreFolder::isNetworkShare(QFileInfo(file).absolutePath())
                               ? QStringLiteral("delete")
                               : QStringLiteral("wal");
    QSqlQuery q(db);
    // The engine knows the file's mode once it has read the file.
    q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    q.finish();
    const auto mode = [&q]() {
        return q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
                   ? q.value(0).toString().toLower()
                   : QString();
    };
    QString now = mode();
    if (now != wanted) {
        q.exec(QStringLiteral("PRAGMA journal_mode = %1").arg(wanted));
        now = mode();
    }
    q.finish();
    if (now == QLatin1String("wal")) {
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        StoreUseLock::attach(db, file);
    } else {
        StoreUseLock::detach(db);
    }
}

// Another program that upgrades the layout of a PostgreSQL store tells every session: the
// statements this connection prepared for the old tables are dropped, as the server refuses a
// prepared read whose columns changed ("cached plan must not change result type"). The word
// arrives with the program's event loop; it is listened for anew after every reopening.
void watchLayout(const QSqlDatabase& db, const QString& name) {
    QSqlDriver* driver = db.driver();
    if (!driver || !driver->subscribeToNotification(Installer::LayoutChannel))
        return;
    static const char* const Watched = "tekvoLayoutWatched";
    if (driver->property(Watched).toBool())
        return;
    driver->setProperty(Watched, true);
    QObject::connect(
        driver, &QSqlDriver::notification, driver,
        [name](const QString& channel, QSqlDriver::NotificationSource, const QVariant&) {
            if (channel == Installer::LayoutChannel)
                StatementCache::forget(QSqlDatabase::database(name, false));
        });
}

} // namespace

Connection::Connection(const AliasEntry& alias, const QString& purpose)
    : Connection(alias, purpose, false) {}

Connection Connection::forInstall(const AliasEntry& alias) {
    return Connection(alias, QStringLiteral("install"), true);
}

Connection::Connection(const AliasEntry& alias, const QString& purpose, bool mayCreate)
    : m_alias(alias),
      m_name(QStringLiteral("%1#%2").arg(purpose).arg(counter.fetchAndAddRelaxed(1) + 1)) {
    const QString where = QStringLiteral("Connection(%1)").arg(purpose);
    QSqlDatabase db;
    if (alias.driver == AliasEntry::Driver::Sqlite) {
        const QString file = alias.sqliteFile();
        if (!QFileInfo::exists(file)) {
            // A new store's file is for its owner only: it holds the shop's data.
            QString why;
            if (!mayCreate)
                throw missingFile(where, file);
            if (!PrivateFiles::createFile(file, &why))
                throw StoreError(StoreError::Kind::Unreachable, where, why);
        }
        StoreFile::refuseReadOnly(file);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(existingFileUri(file));
        // Another station's write waits its turn instead of failing at once. SQLite's locks
        // are not fair: with several tills saving at once a station may wait through many
        // others' saves, so the wait is long enough for a whole shop's burst.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI")
                                 .arg(Connection::SqliteBusyTimeoutMs));
    } else {
        // The schema goes into "SET search_path" as a name: only a plain one is taken.
        if (!alias.schema.isEmpty() && !Dialect::isPlainName(alias.schema))
            throw StoreError(StoreError::Kind::Refused, where,
                             QStringLiteral("ชื่อ schema ของฐานข้อมูลต้องเป็นชื่อธรรมดา "
                                            "(ตัวอักษรอังกฤษ ตัวเลข หรือ _): %1")
                                 .arg(alias.schema));
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(alias.host);
        db.setPort(alias.port);
        db.setDatabaseName(alias.database);
        db.setUserName(alias.user);
        db.setPassword(alias.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    if (!db.open()) {
        const QString message = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw StoreError(StoreError::Kind::Unreachable, where, message);
    }
    prepareSession();
    StoreFaults::attach(m_name, alias.faults);
}

void Connection::prepareSession() {
    QSqlQuery q(db());
    if (m_alias.driver == AliasEntry::Driver::Sqlite) {
        q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        chooseJournal(db(), m_alias.sqliteFile());
        StoreFile::remember(db(), m_alias.sqliteFile());
        if (!ThaiCollation::registerOn(db()))
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("Connection(%1)").arg(m_name),
                             QStringLiteral("ลำดับตัวอักษรไทยใช้กับฐานข้อมูลนี้ไม่ได้"));
    } else {
        if (!m_alias.schema.isEmpty())
            q.exec(QStringLiteral("SET search_path TO %1").arg(Dialect::quote(m_alias.schema)));
        q.exec(QStringLiteral("SET client_min_messages TO warning"));
        // A record another station holds fails after a wait, as on SQLite, instead of hanging.
        q.exec(QStringLiteral("SET lock_timeout TO 5000"));
        watchLayout(db(), m_name);
    }
}

void Connection::reopen() {
    const QString where = QStringLiteral("Connection(%1)").arg(m_name);
    QSqlDatabase d = db();
    // Its prepared statements and its locks belong to the session that ends here.
    StatementCache::forget(d);
    StoreUseLock::detach(d);
    StoreFile::forget(d);
    d.close();
    // The file may have gone while the connection was open: that is told as such.
    if (m_alias.driver == AliasEntry::Driver::Sqlite) {
        if (!QFileInfo::exists(m_alias.sqliteFile()))
            throw missingFile(where, m_alias.sqliteFile());
        StoreFile::refuseReadOnly(m_alias.sqliteFile());
    }
    if (!d.open())
        throw StoreError(StoreError::Kind::Unreachable, where, d.lastError().text());
    prepareSession();
}

Connection::~Connection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen() && m_alias.driver == AliasEntry::Driver::Sqlite) {
            // The statistics of what this connection read are brought up to date as it closes,
            // without waiting long for another station's write: they can wait for a later close.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 200"));
            try {
                StoreStatistics::refreshUsed(db);
            } catch (const StoreError&) {
            }
        }
        StatementCache::forget(db);
        StoreUseLock::detach(db);
        StoreFile::forget(db);
        if (db.isOpen())
            db.close();
    }
    StoreFaults::detach(m_name);
    QSqlDatabase::removeDatabase(m_name);
}
