#pragma once

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"

#include <QTemporaryDir>
#include <memory>

// A fresh, installed store: SQLite in a temporary folder, or on PostgreSQL when TEKVO_BENCH_PG
// names a server ("host=...;port=...;database=...;user=..."), in a schema of its own. A store
// goes with its object; releaseAll() at the end of a run removes the stores kept for the whole
// run and the schemas made, so that a run leaves nothing behind.
class BenchStore {
public:
    BenchStore();
    ~BenchStore();
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    // A new store kept for the rest of the run.
    static BenchStore* kept();
    static bool onPostgres();
    static void releaseAll();
    const AliasEntry& alias() const { return m_alias; }
    QSqlDatabase db() const { return m_connection->db(); }
    // After filling: the store as a shop's is. PostgreSQL's background work would have
    // vacuumed and analysed the tables as they filled, which is done now; on SQLite the
    // connection that filled the store closes (keeping the statistics a closing program keeps,
    // nothing more) and a new one opens.
    void settle();

private:
    QTemporaryDir m_dir;
    AliasEntry m_alias;
    std::unique_ptr<Connection> m_connection;
};

// Creates and installs the alias's SQLite store in its folder.
void InstallSqliteStore(const AliasEntry& alias);
