/*
 * Registers an SQLite auto-extension while a SqliteStatementLog exists. Each connection opened
 * from then on traces its statements into that log. SqlitePlanOf asks the engine itself for a
 * query's plan.
 */
#include "sqlitestatements.h"

#include "shopcore/foundation/sqlitehandle.h"

#include <sqlite3.h>

namespace {

// The live log. A newer log takes its place, and destroying either log clears it.
SqliteStatementLog* current = nullptr;

// Under SQLITE_TRACE_STMT the third argument is the statement; sqlite3_sql gives its text with
// placeholders unbound.
int traced(unsigned, void*, void* statement, void*) {
    if (current)
        current->record(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
    return 0;
}

// Runs on each connection opened after registration; connections opened earlier are never traced.
int startTracing(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, nullptr);
    return SQLITE_OK;
}

// The auto-extension calls take a generic function pointer. The same cast pointer has to be passed
// to cancel as was registered.
void (*entry())() {
    return reinterpret_cast<void (*)()>(&startTracing);
}

} // namespace

SqliteStatementLog::SqliteStatementLog() {
    current = this;
    sqlite3_auto_extension(entry());
}

SqliteStatementLog::~SqliteStatementLog() {
    sqlite3_cancel_auto_extension(entry());
    current = nullptr;
}

QString SqlitePlanOf(const QSqlDatabase& db, const QString& sql) {
    // Straight to the engine: its placeholders stay unbound, which Qt would refuse.
    sqlite3_stmt* plan = nullptr;
    const QByteArray text = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    // A query that does not prepare yields the engine's message, so it shows in the test's output.
    if (sqlite3_prepare_v2(sqliteHandleOf(db), text.constData(), int(text.size()), &plan,
                           nullptr) != SQLITE_OK)
        return QStringLiteral("not planned: ") +
               QString::fromUtf8(sqlite3_errmsg(sqliteHandleOf(db)));
    QString steps;
    // Column 3 of EXPLAIN QUERY PLAN is the step's detail text, one line per step.
    while (sqlite3_step(plan) == SQLITE_ROW)
        steps += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3))) +
                 QLatin1Char('\n');
    sqlite3_finalize(plan);
    return steps;
}
