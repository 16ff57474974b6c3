#pragma once

#include <QSqlDatabase>

// The engine's statistics of the tables and indexes, which it plans its reads by, kept current as
// a shop's store is used. PostgreSQL's own background work keeps them; on SQLite the programs do.
namespace StoreStatistics {

// The tables this connection has read by an index, where their statistics are missing or the
// table has grown many times since: SQLite's "PRAGMA optimize", a few index pages sampled per
// table. Cheap when there is nothing to do; run when a connection closes and after large
// changes. Throws StoreError.
void refreshUsed(const QSqlDatabase& db);
// Every table measured in full, for the maintenance tools after the store has been rewritten.
// Throws StoreError.
void refreshAll(const QSqlDatabase& db);

} // namespace StoreStatistics
