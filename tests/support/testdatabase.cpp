/*
 * Sets up a throwaway store for each test and points the alias file at it through TEKVO_ALIASES,
 * so station processes started afterwards inherit the variable and find the same store. On
 * PostgreSQL the store is a schema created through an admin connection and dropped with CASCADE on
 * destruction; on SQLite it is a file in the object's temporary folder, removed along with it.
 */
#include "testdatabase.h"

#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/sql.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Shared by every TestDatabase in the process; with the pid it keeps schema names apart, for
// example t4711_0 then t4711_1.
QAtomicInt schemaCounter;

AliasEntry postgresServer() {
    AliasEntry e;
    e.driver = AliasEntry::Driver::Postgres;
    // A semicolon list of key=value pairs; section(..., 1) keeps any further '=' inside the value,
    // and unknown keys are ignored.
    const QStringList parts =
        qEnvironmentVariable("TEKVO_TEST_PG").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("host"))
            e.host = value;
        else if (key == QLatin1String("port"))
            e.port = value.toInt();
        else if (key == QLatin1String("database"))
            e.database = value;
        else if (key == QLatin1String("user"))
            e.user = value;
        else if (key == QLatin1String("password"))
            e.password = value;
    }
    return e;
}

} // namespace

bool TestDatabase::onPostgres() {
    return qEnvironmentVariable("TEKVO_TEST_BACKEND") == QLatin1String("postgres");
}

TestDatabase::TestDatabase(Start start) {
    m_alias.name = Alias::DefaultName;
    if (onPostgres()) {
        m_alias = postgresServer();
        m_alias.name = Alias::DefaultName;
        m_alias.schema = QStringLiteral("t%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(schemaCounter.fetchAndAddRelaxed(1));
        Connection admin(postgresServer(), QStringLiteral("test-admin"));
        // The schema must exist before the alias is written and the install connection opens on
        // it.
        runSql(admin.db(), QStringLiteral("CREATE SCHEMA \"%1\"").arg(m_alias.schema),
               "TestDatabase");
    } else {
        m_alias.driver = AliasEntry::Driver::Sqlite;
        m_alias.folder = m_dir.path();
    }
    qputenv("TEKVO_ALIASES", m_dir.filePath(QStringLiteral("aliases.ini")).toUtf8());
    Alias::write(m_alias);
    {
        // Scoped so the install connection is closed before the main connection opens.
        Connection c = Connection::forInstall(m_alias);
        if (start == Start::Installed)
            Installer::install(c.db());
    }
    // Set only after installing, so the install connection carries no faults; each connection made
    // from m_alias afterwards shares this one TestFaults object.
    m_alias.faults = m_faults;
    m_main = connect(QStringLiteral("test"));
}

TestDatabase::~TestDatabase() {
    // The main connection is closed first so the schema is not in use when it is dropped.
    m_main.reset();
    if (onPostgres()) {
        Connection admin(postgresServer(), QStringLiteral("test-admin"));
        runSql(admin.db(), QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(m_alias.schema),
               "TestDatabase");
    }
}

std::unique_ptr<Connection> TestDatabase::connect(const QString& purpose) const {
    return std::make_unique<Connection>(m_alias, purpose);
}

AliasEntry installedSqliteStore(const QString& folder) {
    AliasEntry a;
    a.name = Alias::DefaultName;
    a.driver = AliasEntry::Driver::Sqlite;
    a.folder = folder;
    QDir().mkpath(folder);
    Connection c = Connection::forInstall(a);
    Installer::install(c.db());
    return a;
}
