#pragma once

#include "shopcore/foundation/alias.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace benchmark {
class State;
}

struct sqlite3;
struct sqlite3_stmt;

// The floor of a benchmark: the engine's own C API on the same SQLite file, stepping the
// program's own statements. It opens the file as the programs do (read-write, the file's
// journal as it is) and keeps what it prepares until it goes.
class SqliteFloor {
public:
    explicit SqliteFloor(const AliasEntry& alias);
    ~SqliteFloor();
    SqliteFloor(const SqliteFloor&) = delete;
    SqliteFloor& operator=(const SqliteFloor&) = delete;

    sqlite3_stmt* prepare(const QString& sql);
    sqlite3* handle() const { return m_db; }
    // Steps each statement to its end, every column of every row read as the engine holds it
    // (a text into a QString, anything else as a double), and makes it ready to run again.
    // The rows read.
    static qint64 stepToTheEnd(const QList<sqlite3_stmt*>& statements);

private:
    sqlite3* m_db = nullptr;
    QList<sqlite3_stmt*> m_statements;
};

// The statements a piece of the program runs on its SQLite connection, each once, in the order
// they first ran: what a floor steps, captured rather than copied. With Values::WrittenIn each
// comes with the values it was run with written in place of its marks (the floor of a step
// whose values do not change). With Values::EachRunWrittenIn every run of every statement is
// kept in the order it ran, values written in (the floor of a write, which repeats a statement
// once per line).
enum class Values { Marked, WrittenIn, EachRunWrittenIn };
QStringList CapturedStatements(const QSqlDatabase& db, const std::function<void()>& run,
                               Values values = Values::Marked);

// The same for a piece that opens its own connections (the import): the statements of every
// SQLite connection opened while `run` runs.
QStringList CapturedStatementsOfNewConnections(const std::function<void()>& run,
                                               Values values = Values::Marked);

// A floor's benchmark: the statements prepared once on the alias's SQLite file, each iteration
// stepping all of them to their end (counters "rows" and "statements").
void RunFloor(benchmark::State& state, const AliasEntry& alias, const QStringList& statements);
// The same for a step the program runs with other values each time (a scan of another code):
// the statements of each of its runs, captured apart, one run's statements an iteration in
// turn.
void RunFloorInTurn(benchmark::State& state, const AliasEntry& alias,
                    const QList<QStringList>& runs);

// The floor of a piece of the program that reads: the statements `run` runs on `db`, captured
// with the values they ran with, stepped as RunFloor does. Skipped on PostgreSQL, where the
// statements cannot be captured so.
void RunFloorOf(benchmark::State& state, const AliasEntry& alias, const QSqlDatabase& db,
                const std::function<void()>& run);

// The floor of a piece of the program that writes: every statement `run` runs on `db`, each run
// in its order with its values, stepped through the C API on the alias's SQLite file. Between
// iterations, outside the timing, the rows inserted are taken out again (by row id) and `reset`
// puts back what the statements changed, so that each iteration writes the same rows anew.
// Skipped on PostgreSQL.
void RunWriteFloor(benchmark::State& state, const AliasEntry& alias, const QSqlDatabase& db,
                   const std::function<void()>& run, const std::function<void()>& reset = {});
