#pragma once

#include "alias.h"
#include "dialect.h"

#include <QSqlDatabase>

// A window's own named connection to the store an alias names, closed when it goes.
// Opening a store that is not there fails with the engine's message (StoreError Unreachable);
// nothing is created then, neither at the first opening nor at a reopening.
class Connection {
public:
    Connection(const AliasEntry& alias, const QString& purpose);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    const AliasEntry& alias() const { return m_alias; }
    Dialect dialect() const { return Dialect::of(db()); }
    const QString& name() const { return m_name; }

    // Closes and opens the connection again, as after the server went away; the session is
    // set up as at first. Throws StoreError Unreachable when the store cannot be reached, also
    // when an SQLite store's file has gone (no empty file is made in its place).
    void reopen();

    // How long an SQLite statement waits for another station's lock before it fails.
    static constexpr int SqliteBusyTimeoutMs = 15000;

    // For installing: an SQLite file that is not there is created empty, for its owner only
    // (0600); its folder must exist.
    static Connection forInstall(const AliasEntry& alias);

private:
    Connection(const AliasEntry& alias, const QString& purpose, bool mayCreate);
    void prepareSession();
    AliasEntry m_alias;
    QString m_name;
};
