#pragma once

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"

#include <QTemporaryDir>
#include <memory>

// A fresh, installed store: SQLite in a temporary folder, removed afterwards, or on PostgreSQL
// when TEKVO_BENCH_PG names a server ("host=...;port=...;database=...;user=..."), in a schema
// of its own that dropPostgresSchemas() removes at the end of the run.
class BenchStore {
public:
    BenchStore();
    static bool onPostgres();
    static void dropPostgresSchemas();
    const AliasEntry& alias() const { return m_alias; }
    QSqlDatabase db() const { return m_connection->db(); }

private:
    QTemporaryDir m_dir;
    AliasEntry m_alias;
    std::unique_ptr<Connection> m_connection;
};

// Creates and installs the alias's SQLite store in its folder.
void InstallSqliteStore(const AliasEntry& alias);
