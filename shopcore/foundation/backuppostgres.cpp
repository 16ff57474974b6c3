#include "backup.h"
#include "backuptext.h"
#include "connection.h"
#include "exclusiveuse.h"
#include "installer.h"
#include "maintenance.h"
#include "sql.h"
#include "storeerror.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

[[noreturn]] void fail(const char* where, const QString& sentence, const QString& detail) {
    throw StoreError(StoreError::Kind::Engine, QString::fromLatin1(where),
                     sentence + QStringLiteral("\n\n") + detail.trimmed());
}

QString toolPath(const QString& name, const char* where) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw StoreError(StoreError::Kind::Refused, QString::fromLatin1(where),
                         BackupText::ToolMissing.arg(name));
    return path;
}

// The server's address for the client programs; the password goes in their environment only.
QStringList serverArguments(const AliasEntry& alias) {
    QStringList args{QStringLiteral("--no-password")};
    if (!alias.host.isEmpty())
        args << QStringLiteral("--host=") + alias.host;
    args << QStringLiteral("--port=") + QString::number(alias.port);
    if (!alias.user.isEmpty())
        args << QStringLiteral("--username=") + alias.user;
    return args;
}

QProcessEnvironment clientEnvironment(const AliasEntry& alias) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!alias.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), alias.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("5"));
    return env;
}

// Waits for the process, passing each line it writes on its error channel to `line`.
void waitFor(QProcess& p, const std::function<void(const QString&)>& line, QString* errors) {
    const auto drain = [&] {
        while (p.canReadLine()) {
            const QString text = QString::fromUtf8(p.readLine());
            *errors += text;
            if (line)
                line(text);
        }
    };
    p.setReadChannel(QProcess::StandardError);
    // The progress shown meanwhile may run the event loop, which can see the process end before
    // waitForFinished does (it then answers false for ever): the state is what tells.
    while (p.state() != QProcess::NotRunning) {
        p.waitForFinished(100);
        drain();
    }
    drain();
    *errors += QString::fromUtf8(p.readAllStandardError());
}

bool succeeded(const QProcess& p) {
    // A program that never started has no exit code of its own (it reads 0).
    return p.error() != QProcess::FailedToStart && p.exitStatus() == QProcess::NormalExit &&
           p.exitCode() == 0;
}

} // namespace

namespace BackupPostgres {

QString schemaOf(const AliasEntry& alias) {
    if (!alias.schema.isEmpty())
        return alias.schema;
    Connection c(alias, QStringLiteral("backup"));
    return textOf(
        scalar(c.db(), QStringLiteral("SELECT current_schema()"), {}, "BackupPostgres::schemaOf"));
}

int dumpStore(const AliasEntry& alias, const QString& payload, const Backup::Progress& progress) {
    int layout = 0;
    int tables = 1;
    {
        Connection c(alias, QStringLiteral("backup"));
        layout = Installer::version(c.db());
        tables = std::max(1, int(Maintenance::tableNames(c.db()).size()));
    }
    const QString schema = schemaOf(alias);
    QProcess dump;
    dump.setProcessEnvironment(clientEnvironment(alias));
    // One snapshot of the whole schema: a consistent copy while other stations write.
    QStringList args = serverArguments(alias);
    args << QStringLiteral("--dbname=") + alias.database << QStringLiteral("--format=custom")
         << QStringLiteral("--schema=\"%1\"").arg(schema) << QStringLiteral("--no-owner")
         << QStringLiteral("--no-privileges") << QStringLiteral("--verbose")
         << QStringLiteral("--file=") + payload;
    dump.start(toolPath(QStringLiteral("pg_dump"), "BackupPostgres::dumpStore"), args);
    int dumped = 0;
    QString errors;
    waitFor(
        dump,
        [&](const QString& line) {
            if (line.contains(QLatin1String("dumping contents of table")) && progress)
                progress(std::min(100, ++dumped * 100 / tables));
        },
        &errors);
    if (!succeeded(dump))
        fail("BackupPostgres::dumpStore", BackupText::ToolFailed.arg(QStringLiteral("pg_dump")),
             errors.isEmpty() ? dump.errorString() : errors);
    return layout;
}

void restoreStore(const AliasEntry& alias, const QString& payload, const QString& busy,
                  const Backup::Progress& progress) {
    const QString schema = schemaOf(alias);
    const QString restoreTool = toolPath(QStringLiteral("pg_restore"), "BackupPostgres::restore");
    const QString psqlTool = toolPath(QStringLiteral("psql"), "BackupPostgres::restore");

    // The dump must be readable whole, and name the schema it creates.
    QProcess list;
    list.start(restoreTool, {QStringLiteral("--list"), payload});
    QString listed;
    list.waitForFinished(-1);
    listed = QString::fromUtf8(list.readAllStandardOutput());
    if (!succeeded(list))
        fail("BackupPostgres::restore", BackupText::Damaged.arg(payload),
             QString::fromUtf8(list.readAllStandardError()));
    const bool createsSchema = listed.contains(QRegularExpression(
        QStringLiteral("\\bSCHEMA - %1\\b").arg(QRegularExpression::escape(schema))));

    Connection live(alias, QStringLiteral("restore"));
    ExclusiveUse exclusive(live.db(), busy);
    const QString quoted = QLatin1Char('"') + schema + QLatin1Char('"');
    const QString old = QStringLiteral("\"%1_before_restore_%2\"")
                            .arg(schema.left(30))
                            .arg(QDateTime::currentMSecsSinceEpoch());

    // The dump's SQL runs in one transaction with the swap around it: the old schema is
    // renamed aside, the dump creates the schema anew, and the old one goes at the end. Any
    // failure rolls all of it back, and other stations see the old store until the commit.
    QProcess text;
    QProcess apply;
    text.setProcessEnvironment(clientEnvironment(alias));
    apply.setProcessEnvironment(clientEnvironment(alias));
    text.setStandardOutputProcess(&apply);
    QStringList applyArgs = serverArguments(alias);
    applyArgs << QStringLiteral("--dbname=") + alias.database << QStringLiteral("--no-psqlrc")
              << QStringLiteral("--quiet") << QStringLiteral("--set=ON_ERROR_STOP=1")
              << QStringLiteral("--single-transaction")
              << QStringLiteral("--command=ALTER SCHEMA %1 RENAME TO %2").arg(quoted, old);
    if (!createsSchema)
        applyArgs << QStringLiteral("--command=CREATE SCHEMA %1").arg(quoted);
    applyArgs << QStringLiteral("--file=-")
              << QStringLiteral("--command=DROP SCHEMA %1 CASCADE").arg(old);
    apply.start(psqlTool, applyArgs);
    text.start(restoreTool, {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                             QStringLiteral("--verbose"), QStringLiteral("--file=-"), payload});
    int tables = std::max<qsizetype>(1, listed.count(QStringLiteral(" TABLE DATA ")));
    int done = 0;
    QString textErrors;
    waitFor(
        text,
        [&](const QString& line) {
            if (line.contains(QLatin1String("processing data for table")) && progress)
                progress(std::min(100, ++done * 100 / tables));
        },
        &textErrors);
    QString applyErrors;
    waitFor(apply, {}, &applyErrors);
    applyErrors += QString::fromUtf8(apply.readAllStandardOutput());
    if (!succeeded(text))
        fail("BackupPostgres::restore", BackupText::RestoreFailed, textErrors);
    if (!succeeded(apply))
        fail("BackupPostgres::restore", BackupText::RestoreFailed,
             applyErrors.isEmpty() ? apply.errorString() : applyErrors);
}

} // namespace BackupPostgres
