#include "benchstore.h"

#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/sql.h"

#include <QCoreApplication>
#include <QDir>

void InstallSqliteStore(const AliasEntry& alias) {
    QDir().mkpath(alias.folder);
    Connection c = Connection::forInstall(alias);
    Installer::install(c.db());
}

BenchStore::BenchStore(Engine engine) {
    m_alias.name = Alias::DefaultName;
    const QString server = qEnvironmentVariable("TEKVO_BENCH_PG");
    if (engine == Engine::Sqlite || server.isEmpty()) {
        m_alias.driver = AliasEntry::Driver::Sqlite;
        m_alias.folder = m_dir.path();
        InstallSqliteStore(m_alias);
    } else {
        m_alias.driver = AliasEntry::Driver::Postgres;
        for (const QString& part : server.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
            const QString value = part.section(QLatin1Char('='), 1).trimmed();
            if (key == QLatin1String("host"))
                m_alias.host = value;
            else if (key == QLatin1String("port"))
                m_alias.port = value.toInt();
            else if (key == QLatin1String("database"))
                m_alias.database = value;
            else if (key == QLatin1String("user"))
                m_alias.user = value;
        }
        {
            Connection admin(m_alias, QStringLiteral("bench-admin"));
            m_alias.schema = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
            runSql(admin.db(), QStringLiteral("CREATE SCHEMA %1").arg(m_alias.schema),
                   "BenchStore");
        }
        Connection install(m_alias, QStringLiteral("bench-install"));
        Installer::install(install.db());
    }
    m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("bench"));
}

BenchStore::~BenchStore() {
    m_connection.reset();
    if (!onPostgres())
        return;
    AliasEntry server = m_alias;
    server.schema.clear();
    Connection admin(server, QStringLiteral("bench-admin"));
    runSql(admin.db(), QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_alias.schema), "BenchStore");
}
