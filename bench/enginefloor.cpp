/*
 * Runs the program's own SQL straight through SQLite's C API, as the lowest time the same work
 * could take. SqliteFloor owns one connection to the store file and every statement prepared on
 * it, finalizing them before closing. The capture functions record what the program runs through
 * the statement trace callback. The Run functions then prepare those texts on a separate
 * connection to the same file and step them at each iteration; RunWriteFloor also deletes the
 * inserted rows between iterations.
 */
#include "enginefloor.h"

#include "shopcore/foundation/sqlitehandle.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>

SqliteFloor::SqliteFloor(const AliasEntry& alias) {
    // Opened read-write without create, so a missing store file fails instead of an empty one
    // appearing.
    if (sqlite3_open_v2(QFile::encodeName(alias.sqliteFile()).constData(), &m_db,
                        SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // Waits up to 15 s for locks held by the program's own connection rather than failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 15000);
}

SqliteFloor::~SqliteFloor() {
    for (sqlite3_stmt* s : std::as_const(m_statements))
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

sqlite3_stmt* SqliteFloor::prepare(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &s,
                           nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    m_statements << s;
    return s;
}

qint64 SqliteFloor::stepToTheEnd(const QList<sqlite3_stmt*>& statements) {
    qint64 rows = 0;
    for (sqlite3_stmt* q : statements) {
        int stepped;
        while ((stepped = sqlite3_step(q)) == SQLITE_ROW) {
            // Text columns are converted into a QString, as the program would convert them; other
            // columns are read as doubles. Each is passed to DoNotOptimize so the conversion is
            // not dropped.
            for (int c = 0; c < sqlite3_column_count(q); ++c)
                if (sqlite3_column_type(q, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, c)),
                                          sqlite3_column_bytes(q, c)));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(q, c));
            ++rows;
        }
        // A floor that failed half-way would look fast.
        if (stepped != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(q)));
        // The reset makes the statement ready to step again at the next iteration.
        sqlite3_reset(q);
    }
    return rows;
}

namespace {

struct Capture {
    Values values;
    QStringList statements;
};

int traced(unsigned, void* context, void* statement, void*) {
    auto* capture = static_cast<Capture*>(context);
    auto* s = static_cast<sqlite3_stmt*>(statement);
    QString sql;
    // sqlite3_expanded_sql writes the bound values in place of the marks; the returned text must
    // be freed with sqlite3_free.
    if (capture->values != Values::Marked) {
        char* expanded = sqlite3_expanded_sql(s);
        sql = QString::fromUtf8(expanded);
        sqlite3_free(expanded);
    } else {
        sql = QString::fromUtf8(sqlite3_sql(s));
    }
    // Repeats are dropped unless every run is wanted. Under WrittenIn, a statement run with two
    // different values still gives two texts, because the values are part of each text.
    if (capture->values == Values::EachRunWrittenIn || !capture->statements.contains(sql))
        capture->statements << sql;
    return 0;
}

} // namespace

QStringList CapturedStatements(const QSqlDatabase& db, const std::function<void()>& run,
                               Values values) {
    sqlite3* handle = sqliteHandleOf(db);
    if (!handle)
        throw std::runtime_error("not an SQLite connection");
    Capture capture{values, {}};
    // The trace is switched off after run, so the callback no longer holds the address of the
    // local capture.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traced, &capture);
    run();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return capture.statements;
}

namespace {

// The capture the auto-extension fills, set only while CapturedStatementsOfNewConnections runs, so
// only one such capture can be under way at a time.
Capture* newConnectionsCapture = nullptr;

int traceNewConnection(sqlite3* db, const char**, const struct sqlite3_api_routines*) {
    if (newConnectionsCapture)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, newConnectionsCapture);
    return SQLITE_OK;
}

} // namespace

QStringList CapturedStatementsOfNewConnections(const std::function<void()>& run, Values values) {
    Capture capture{values, {}};
    newConnectionsCapture = &capture;
    // Every connection the engine opens from now on runs this first.
    const auto entry = reinterpret_cast<void (*)()>(&traceNewConnection);
    sqlite3_auto_extension(entry);
    try {
        run();
    } catch (...) {
        sqlite3_cancel_auto_extension(entry);
        newConnectionsCapture = nullptr;
        throw;
    }
    sqlite3_cancel_auto_extension(entry);
    newConnectionsCapture = nullptr;
    return capture.statements;
}

void RunFloor(benchmark::State& state, const AliasEntry& alias, const QStringList& statements) {
    RunFloorInTurn(state, alias, {statements});
}

void RunFloorInTurn(benchmark::State& state, const AliasEntry& alias,
                    const QList<QStringList>& runs) {
    SqliteFloor floor(alias);
    // Each run keeps its own prepared list, so runs are stepped in turn: with three runs, the
    // iterations use 0, 1, 2, 0, …
    QList<QList<sqlite3_stmt*>> prepared;
    for (const QStringList& run : runs) {
        prepared.append(QList<sqlite3_stmt*>());
        for (const QString& sql : run)
            prepared.last() << floor.prepare(sql);
    }
    qsizetype next = 0;
    for (auto _ : state) {
        // Overwritten at each iteration, so "rows" holds the last iteration's count.
        state.counters["rows"] = double(SqliteFloor::stepToTheEnd(prepared[next]));
        next = (next + 1) % prepared.size();
    }
    state.counters["statements"] = double(prepared.first().size());
}

void RunFloorOf(benchmark::State& state, const AliasEntry& alias, const QSqlDatabase& db,
                const std::function<void()>& run) {
    if (!sqliteHandleOf(db)) {
        state.SkipWithError("the floor is SQLite's C API");
        return;
    }
    // With the values written in, the captured texts need no binding when stepped.
    RunFloor(state, alias, CapturedStatements(db, run, Values::WrittenIn));
}

namespace {

void exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "sqlite3_exec";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

} // namespace

void RunWriteFloor(benchmark::State& state, const AliasEntry& alias, const QSqlDatabase& db,
                   const std::function<void()>& run, const std::function<void()>& reset) {
    if (!sqliteHandleOf(db)) {
        state.SkipWithError("the floor is SQLite's C API");
        return;
    }
    SqliteFloor floor(alias);
    // The last row of every table before the program writes.
    QHash<QString, qint64> lastRow;
    {
        // The row ids are taken before run writes anything. For an empty table max(rowid) is NULL,
        // which reads as 0, so undoing removes every row. Names are lower-cased to match the names
        // taken from INSERT statements.
        sqlite3_stmt* tables = floor.prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        while (sqlite3_step(tables) == SQLITE_ROW) {
            const QString table =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
            sqlite3_stmt* last =
                floor.prepare(QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(table));
            if (sqlite3_step(last) == SQLITE_ROW)
                lastRow.insert(table.toLower(), sqlite3_column_int64(last, 0));
            sqlite3_reset(last);
        }
        sqlite3_reset(tables);
    }
    // Each run is kept because a write repeats one statement per line, and each repeat inserts its
    // own row.
    const QStringList statements = CapturedStatements(db, run, Values::EachRunWrittenIn);
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+\"?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList written;
    for (const QString& sql : statements) {
        // Only INSERT INTO statements give a table name; rows changed by other statements are left
        // for `reset` to put back.
        const QString table = insert.match(sql).captured(1).toLower();
        if (!table.isEmpty() && !written.contains(table))
            written << table;
    }
    const auto undo = [&] {
        for (const QString& table : std::as_const(written))
            exec(floor.handle(), QStringLiteral("DELETE FROM \"%1\" WHERE rowid > %2")
                                     .arg(table)
                                     .arg(lastRow.value(table)));
        if (reset)
            reset();
    };
    // run has already inserted the rows once, so they are taken out before the first timed
    // iteration writes them again.
    undo();
    QList<sqlite3_stmt*> prepared;
    for (const QString& sql : statements)
        prepared << floor.prepare(sql);
    for (auto _ : state) {
        SqliteFloor::stepToTheEnd(prepared);
        // Undoing happens outside the timing, so only the stepping is measured.
        state.PauseTiming();
        undo();
        state.ResumeTiming();
    }
    state.counters["statements"] = double(prepared.size());
}
