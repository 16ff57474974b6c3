#pragma once

#include <QSqlDatabase>
#include <QString>

// Exclusive use of an SQLite store in write-ahead-log mode. There every open connection keeps a
// shared lock on the store's file for its life, so the file's own locks cannot keep the other
// stations out while stock is processed or the store maintained. A lock file beside the store
// ("tekvo30.sqlite-use") does it instead: exclusive use holds it exclusively, every document
// save holds it shared for its transaction. The system lets go of a program's locks when the
// program ends, crashed or not, so nothing stale is left to clear. The locks belong to an opened
// file, so two connections of one program exclude each other as two programs do.
namespace StoreUseLock {

// The connection has opened a store in write-ahead-log mode: its saves and its exclusive use
// go through the lock file beside `storeFile`.
void attach(const QSqlDatabase& db, const QString& storeFile);
// The connection closes, or its store is not in that mode: its locks go.
void detach(const QSqlDatabase& db);
bool isAttached(const QSqlDatabase& db);

// Tries for `waitMs` to hold the lock file alone; false while others hold it. Throws StoreError
// when the lock file cannot be opened.
bool takeExclusive(const QSqlDatabase& db, int waitMs);
// Lets go of the connection's exclusive use; false when it held none.
bool releaseExclusive(const QSqlDatabase& db);

// Holds the lock file shared until the connection's transaction ends; false, holding nothing,
// while another connection holds it alone. True at once for a connection not attached, or one
// that holds exclusive use itself.
bool holdSharedForTransaction(const QSqlDatabase& db);
void transactionEnded(const QSqlDatabase& db);

// The lock file of a store file.
QString lockFileOf(const QString& storeFile);

} // namespace StoreUseLock
