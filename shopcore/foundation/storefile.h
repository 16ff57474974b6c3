#pragma once

#include <QSqlDatabase>
#include <QString>

// The SQLite store file a connection has open. The engine keeps writing to the file it opened
// even after that file was removed or replaced at its place: with the write-ahead log such a
// connection goes on "saving" into a file no one will ever read. A save therefore checks before
// its commit that the connection's file is still the one at the store's place.
namespace StoreFile {

// The connection has just opened `storeFile`: the file there now is the one it writes.
void remember(const QSqlDatabase& db, const QString& storeFile);
void forget(const QSqlDatabase& db);
// Throws StoreError (Unreachable, in Thai) when the file the connection opened is no longer at
// its place (removed, moved with its folder, or replaced by another file). Nothing to do for a
// connection that is not an SQLite store's.
void checkStillInPlace(const QSqlDatabase& db);

// Throws StoreError (Refused, in Thai) when this account cannot write the store file, its
// folder or the engine's files beside it: opened so, the engine would make its log index
// read-only for every later program, even once the file is writable again.
void refuseReadOnly(const QString& storeFile);

} // namespace StoreFile
