/*
 * Runs the whole-table maintenance work as single SQL statements, choosing PostgreSQL or SQLite
 * syntax through Dialect. Query results are read with the local `column` helper, which takes the
 * first column as text. The sales-cut functions all match the first four characters of inv_no
 * against `prefixOf(prefix)`, so the listing and the deletion select the same rows.
 */
#include "maintenance.h"
#include "dialect.h"
#include "sql.h"
#include "storestatistics.h"
#include "transaction.h"

namespace {

// Takes the query by value and walks it once; a query with no rows gives an empty list.
QStringList column(QSqlQuery q) {
    QStringList values;
    while (q.next())
        values << textOf(q.value(0));
    return values;
}

// Matches substr(inv_no, 1, 4): "INV12345" gives "INV1". A shorter prefix is kept as it is and
// then only matches numbers of that same short length.
QString prefixOf(const QString& prefix) {
    return prefix.left(4);
}

} // namespace

namespace Maintenance {

QStringList tableNames(const QSqlDatabase& db) {
    if (Dialect::of(db).isPostgres())
        return column(runSql(db,
                             QStringLiteral("SELECT table_name FROM information_schema.tables "
                                            "WHERE table_schema = current_schema() "
                                            "AND table_type = 'BASE TABLE' ORDER BY table_name"),
                             "Maintenance::tableNames"));
    // The underscore is escaped because it is a LIKE wildcard; unescaped, 'sqlite_%' would also
    // hide a user table such as "sqliteX".
    return column(runSql(db,
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"),
                         "Maintenance::tableNames"));
}

void packTable(const QSqlDatabase& db, const QString& table) {
    if (Dialect::of(db).isPostgres())
        runSql(db, QStringLiteral("VACUUM FULL %1").arg(Dialect::quote(table)),
               "Maintenance::packTable");
}

void packFile(const QSqlDatabase& db) {
    // On PostgreSQL this does nothing and the planner's statistics are not refreshed here.
    if (!Dialect::of(db).isPostgres()) {
        runSql(db, QStringLiteral("VACUUM"), "Maintenance::packFile");
        // With the write-ahead log the packed pages are in the log: moved into the file now,
        // so that the file shrinks and the log is emptied.
        runSql(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), "Maintenance::packFile");
        // Every table has just been rewritten: the planner gets fresh measures of all of them.
        StoreStatistics::refreshAll(db);
    }
}

void reindexTable(const QSqlDatabase& db, const QString& table) {
    // PostgreSQL needs the TABLE keyword; SQLite's REINDEX takes the table name directly.
    const QString sql = Dialect::of(db).isPostgres() ? QStringLiteral("REINDEX TABLE %1")
                                                     : QStringLiteral("REINDEX %1");
    runSql(db, sql.arg(Dialect::quote(table)), "Maintenance::reindexTable");
}

EmptyHeaders removeEmptyHeaders(const QSqlDatabase& db) {
    // Table and column names come from the literals below and are spliced in, not bound. Each call
    // commits its own deletions before the next table, so a failure on a later table keeps the
    // earlier deletions.
    const auto remove = [&](const char* table, const char* number) {
        Transaction t(db);
        // trim catches numbers made only of blanks, as well as the empty string.
        const int n = runSql(db,
                             QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL OR trim(%2) = ''")
                                 .arg(QLatin1String(table), QLatin1String(number)),
                             "Maintenance::removeEmptyHeaders")
                          .numRowsAffected();
        t.commit();
        return n;
    };
    EmptyHeaders counts;
    // Runs in the order purchases, sales, repairs; an exception from one table leaves the later
    // tables untouched.
    counts.purchases = remove("order0", "inv_no");
    counts.sales = remove("invoice", "inv_no");
    counts.repairs = remove("service", "serv_no");
    return counts;
}

// Numbers shorter than four characters give shorter prefixes, and NULL numbers are left out.
QStringList salesPrefixes(const QSqlDatabase& db) {
    return column(runSql(db,
                         QStringLiteral("SELECT DISTINCT substr(inv_no, 1, 4) FROM invoice "
                                        "WHERE inv_no IS NOT NULL ORDER BY 1"),
                         "Maintenance::salesPrefixes"));
}

// Selects by the line's own number, so lines whose header is already gone still appear under their
// prefix.
QStringList saleLineNumbers(const QSqlDatabase& db, const QString& prefix) {
    return column(runSql(db,
                         QStringLiteral("SELECT inv_no FROM invoice1 WHERE substr(inv_no, 1, 4) "
                                        "= :PREFIX ORDER BY inv_no"),
                         {{QStringLiteral("PREFIX"), prefixOf(prefix)}},
                         "Maintenance::saleLineNumbers"));
}

QStringList saleHeaderNumbers(const QSqlDatabase& db, const QString& prefix) {
    return column(runSql(db,
                         QStringLiteral("SELECT inv_no FROM invoice WHERE substr(inv_no, 1, 4) "
                                        "= :PREFIX ORDER BY inv_no"),
                         {{QStringLiteral("PREFIX"), prefixOf(prefix)}},
                         "Maintenance::saleHeaderNumbers"));
}

CutCount cutSales(const QSqlDatabase& db, const QString& prefix) {
    const QVariantMap binds{{QStringLiteral("PREFIX"), prefixOf(prefix)}};
    // WriteLockNow takes the write lock at the start, so the two deletions cannot be interleaved
    // with another writer.
    Transaction t(db, Transaction::Lock::WriteLockNow);
    CutCount count;
    count.lines =
        runSql(db, QStringLiteral("DELETE FROM invoice1 WHERE substr(inv_no, 1, 4) = :PREFIX"),
               binds, "Maintenance::cutSales")
            .numRowsAffected();
    count.headers =
        runSql(db, QStringLiteral("DELETE FROM invoice WHERE substr(inv_no, 1, 4) = :PREFIX"),
               binds, "Maintenance::cutSales")
            .numRowsAffected();
    t.commit();
    return count;
}

} // namespace Maintenance
