#include "storestatistics.h"
#include "dialect.h"
#include "sql.h"

namespace {
// Index entries read per index: enough for the planner to tell a selective index from a poor
// one, and a few milliseconds however large the table.
constexpr int SampledRows = 1000;
} // namespace

namespace StoreStatistics {

void refreshUsed(const QSqlDatabase& db) {
    if (Dialect::of(db).isPostgres())
        return;
    runSql(db, QStringLiteral("PRAGMA analysis_limit = %1").arg(SampledRows),
           "StoreStatistics::refreshUsed");
    runSql(db, QStringLiteral("PRAGMA optimize"), "StoreStatistics::refreshUsed");
}

void refreshAll(const QSqlDatabase& db) {
    if (Dialect::of(db).isPostgres())
        return;
    runSql(db, QStringLiteral("PRAGMA analysis_limit = 0"), "StoreStatistics::refreshAll");
    runSql(db, QStringLiteral("ANALYZE"), "StoreStatistics::refreshAll");
}

} // namespace StoreStatistics
