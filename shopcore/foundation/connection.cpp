#include "connection.h"
#include "privatefiles.h"
#include "storeerror.h"
#include "thaicollation.h"

#include <QAtomicInt>
#include <QFileInfo>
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
}

void Connection::prepareSession() {
    QSqlQuery q(db());
    if (m_alias.driver == AliasEntry::Driver::Sqlite) {
        q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        if (!ThaiCollation::registerOn(db()))
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("Connection(%1)").arg(m_name),
                             QStringLiteral("ลำดับตัวอักษรไทยใช้กับฐานข้อมูลนี้ไม่ได้"));
    } else {
        if (!m_alias.schema.isEmpty())
            q.exec(QStringLiteral("SET search_path TO %1").arg(Dialect::quote(m_alias.schema)));
        q.exec(QStringLiteral("SET client_min_messages TO warning"));
        // A record another station holds fails after a wait, as on SQLite, instead of hanging.
        q.exec(QStringLiteral("SET lock_timeout TO 5000"));
    }
}

void Connection::reopen() {
    const QString where = QStringLiteral("Connection(%1)").arg(m_name);
    QSqlDatabase d = db();
    d.close();
    // The file may have gone while the connection was open: that is told as such.
    if (m_alias.driver == AliasEntry::Driver::Sqlite && !QFileInfo::exists(m_alias.sqliteFile()))
        throw missingFile(where, m_alias.sqliteFile());
    if (!d.open())
        throw StoreError(StoreError::Kind::Unreachable, where, d.lastError().text());
    prepareSession();
}

Connection::~Connection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}
