/*
 * Builds the stores benchmarks run on. A BenchStore installs either a fresh SQLite file in its own
 * temporary folder or, when the PostgreSQL variable is set, a new schema on that server, and then
 * opens its own connection. Stores made through kept() and every schema created are recorded in
 * static lists, which releaseAll() deletes and drops once all benchmarks have run.
 */
#include "benchstore.h"

#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/sql.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QStringList& schemasMade() {
    static QStringList schemas;
    return schemas;
}

QList<BenchStore*>& storesKept() {
    static QList<BenchStore*> stores;
    return stores;
}

// Reads "key=value" pairs separated by semicolons, so "host=h;port=5432" gives host h and port
// 5432. Unknown keys are ignored, and a value keeps any further '=' it contains.
AliasEntry postgresServer() {
    AliasEntry alias;
    alias.name = Alias::DefaultName;
    alias.driver = AliasEntry::Driver::Postgres;
    const QString pg = qEnvironmentVariable("TEKVO_BENCH_PG");
    for (const QString& part : pg.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("host"))
            alias.host = value;
        else if (key == QLatin1String("port"))
            alias.port = value.toInt();
        else if (key == QLatin1String("database"))
            alias.database = value;
        else if (key == QLatin1String("user"))
            alias.user = value;
        else if (key == QLatin1String("password"))
            alias.password = value;
    }
    return alias;
}

} // namespace

void InstallSqliteStore(const AliasEntry& alias) {
    QDir().mkpath(alias.folder);
    Connection c = Connection::forInstall(alias);
    Installer::install(c.db());
}

bool BenchStore::onPostgres() {
    return !qEnvironmentVariable("TEKVO_BENCH_PG").isEmpty();
}

BenchStore::BenchStore() {
    if (onPostgres()) {
        m_alias = postgresServer();
        Connection admin(m_alias, QStringLiteral("bench-admin"));
        // The process id and the count of schemas made so far: the second store of process 4242 is
        // bench_4242_1, so no two stores of a run share a schema.
        m_alias.schema = QStringLiteral("bench_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(schemasMade().size());
        runSql(admin.db(), QStringLiteral("CREATE SCHEMA %1").arg(m_alias.schema), "bench");
        schemasMade() << m_alias.schema;
        Connection install(m_alias, QStringLiteral("bench-install"));
        Installer::install(install.db());
    } else {
        m_alias.name = Alias::DefaultName;
        m_alias.driver = AliasEntry::Driver::Sqlite;
        m_alias.folder = m_dir.path();
        InstallSqliteStore(m_alias);
    }
    m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("bench"));
}

BenchStore::~BenchStore() = default;

BenchStore* BenchStore::kept() {
    storesKept() << new BenchStore;
    return storesKept().constLast();
}

void BenchStore::settle() {
    if (onPostgres()) {
        runSql(db(), QStringLiteral("VACUUM ANALYZE"), "BenchStore::settle");
        return;
    }
    // The old connection is closed before the new one opens.
    m_connection.reset();
    m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("bench"));
}

void BenchStore::releaseAll() {
    qDeleteAll(storesKept());
    storesKept().clear();
    // On SQLite no schema is ever recorded, so the server is never contacted.
    if (schemasMade().isEmpty())
        return;
    Connection admin(postgresServer(), QStringLiteral("bench-admin"));
    for (const QString& schema : std::as_const(schemasMade()))
        runSql(admin.db(), QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema), "bench");
    schemasMade().clear();
}
