#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The whole-table work of the maintenance tools: compaction, index rebuild, removal of
// document headers without a number, and the cut of old sales by number prefix. The caller
// holds the store's exclusive use (ExclusiveUse) around each of them.
namespace Maintenance {

// The tables of the store as the engine lists them (system tables left out), by name.
QStringList tableNames(const QSqlDatabase& db);

// PostgreSQL rewrites the table without its dead rows. SQLite keeps every table in one file,
// which packFile compacts; a single table has nothing of its own to pack there.
void packTable(const QSqlDatabase& db, const QString& table);
// Gives the space of deleted rows back to the file system and measures every table afresh
// (SQLite); nothing on PostgreSQL.
void packFile(const QSqlDatabase& db);
void reindexTable(const QSqlDatabase& db, const QString& table);

// Headers whose number is empty (null or blanks), deleted from each header table.
struct EmptyHeaders {
    int purchases = 0; // Order0
    int sales = 0;     // Invoice
    int repairs = 0;   // Service
};
// Deletes them, each table in its own transaction.
EmptyHeaders removeEmptyHeaders(const QSqlDatabase& db);

// The first four characters of the sales numbers, each once, in order.
QStringList salesPrefixes(const QSqlDatabase& db);
// The numbers of the sales lines (Invoice1) and headers (Invoice) of a prefix, as stored.
QStringList saleLineNumbers(const QSqlDatabase& db, const QString& prefix);
QStringList saleHeaderNumbers(const QSqlDatabase& db, const QString& prefix);
struct CutCount {
    int lines = 0;
    int headers = 0;
};
// Deletes the lines and then the headers of every sale of the prefix in one transaction:
// a failure (StoreError) leaves every document as it was.
CutCount cutSales(const QSqlDatabase& db, const QString& prefix);

} // namespace Maintenance
