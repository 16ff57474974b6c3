#pragma once

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"

#include <QTemporaryDir>
#include <memory>

// A fresh, installed SQLite store in a temporary folder, removed afterwards. With
// Engine::FromEnvironment, a PostgreSQL server named by TEKVO_BENCH_PG
// ("host=...;port=...;database=...;user=...", as TEKVO_TEST_PG) when it is set: the store is a
// schema of its own there, dropped afterwards.
class BenchStore {
public:
    enum class Engine { Sqlite, FromEnvironment };
    explicit BenchStore(Engine engine = Engine::Sqlite);
    ~BenchStore();
    bool onPostgres() const { return m_alias.driver == AliasEntry::Driver::Postgres; }
    const AliasEntry& alias() const { return m_alias; }
    QSqlDatabase db() const { return m_connection->db(); }

private:
    QTemporaryDir m_dir;
    AliasEntry m_alias;
    std::unique_ptr<Connection> m_connection;
};

// Creates and installs the alias's SQLite store in its folder.
void InstallSqliteStore(const AliasEntry& alias);
