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

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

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
// What it writes on its output goes to `output`, when given, as it comes.
void waitFor(QProcess& p, const std::function<void(const QString&)>& line, QString* errors,
             const std::function<void(const QByteArray&)>& output = {}) {
    const auto drain = [&] {
        while (p.canReadLine()) {
            const QString text = QString::fromUtf8(p.readLine());
            *errors += text;
            if (line)
                line(text);
        }
        if (output) {
            const QByteArray out = p.readAllStandardOutput();
            if (!out.isEmpty())
                output(out);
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

// A client tool is killed when this program ends, killed or not: none goes on alone.
void endWithProgram(QProcess& p) {
    const pid_t program = ::getpid();
    p.setChildProcessModifier([program] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != program) // ended before the line above
            ::_exit(127);
    });
}

// The schemas other than `schema` that a dump's entries (`pg_restore --list`) belong to or
// create. An entry reads "id; table-oid oid TYPE WORDS schema name owner", its schema "-" when
// it has none (a schema itself: "SCHEMA - name").
QStringList otherSchemasIn(const QString& listed, const QString& schema) {
    QStringList others;
    static const QRegularExpression typeWord(QStringLiteral("^[A-Z]+$"));
    for (const QString& entry : listed.split(QLatin1Char('\n'))) {
        if (entry.startsWith(QLatin1Char(';')) || entry.trimmed().isEmpty())
            continue;
        const QStringList words = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        qsizetype at = 3;
        while (at < words.size() && words[at] != schema && typeWord.match(words[at]).hasMatch())
            ++at;
        if (at >= words.size())
            continue;
        QString owner = words[at];
        if (owner == QLatin1String("-") && words[at - 1] == QLatin1String("SCHEMA") &&
            at + 1 < words.size())
            owner = words[at + 1];
        if (owner != QLatin1String("-") && owner != schema && !others.contains(owner))
            others << owner;
    }
    return others;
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
    endWithProgram(dump);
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

    // The dump must be readable whole, and hold the alias's schema only: that is known before
    // anything of the store is touched.
    QProcess list;
    endWithProgram(list);
    list.start(restoreTool, {QStringLiteral("--list"), payload});
    list.waitForFinished(-1);
    const QString listed = QString::fromUtf8(list.readAllStandardOutput());
    if (!succeeded(list))
        fail("BackupPostgres::restore", BackupText::Damaged.arg(payload),
             QString::fromUtf8(list.readAllStandardError()));
    const QStringList others = otherSchemasIn(listed, schema);
    if (!others.isEmpty())
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("BackupPostgres::restore"),
                         BackupText::OtherSchema.arg(others.join(QStringLiteral(", ")), schema));
    const bool createsSchema = listed.contains(QRegularExpression(
        QStringLiteral("\\bSCHEMA - %1\\b").arg(QRegularExpression::escape(schema))));

    const QString quoted = QLatin1Char('"') + schema + QLatin1Char('"');
    const QString old = QStringLiteral("\"%1_before_restore_%2\"")
                            .arg(schema.left(30))
                            .arg(QDateTime::currentMSecsSinceEpoch());
    const QString inUse = QStringLiteral("tekvo: the store is in use");

    // One session does the whole swap in one transaction, holding the store's exclusive use
    // until its end: the old schema is renamed aside, the dump creates the schema anew, and the
    // old one goes. Only this program ends it with COMMIT, once the whole dump went through:
    // when the program is killed its tools die with it, the session ends without a commit and
    // the server rolls all of it back, so other stations see the old store or the restored one.
    QProcess apply;
    apply.setProcessEnvironment(clientEnvironment(alias));
    endWithProgram(apply);
    QStringList applyArgs = serverArguments(alias);
    applyArgs << QStringLiteral("--dbname=") + alias.database << QStringLiteral("--no-psqlrc")
              << QStringLiteral("--quiet") << QStringLiteral("--set=ON_ERROR_STOP=1")
              << QStringLiteral("--file=-");
    apply.start(psqlTool, applyArgs);
    QString opening =
        QStringLiteral("BEGIN;\nSET search_path TO %1;\n%2\nALTER SCHEMA %1 RENAME TO %3;\n")
            .arg(quoted, ExclusiveUse::postgresTransactionLockSql(inUse), old);
    if (!createsSchema)
        opening += QStringLiteral("CREATE SCHEMA %1;\n").arg(quoted);
    const auto send = [&apply](const QByteArray& sql) {
        if (apply.state() == QProcess::NotRunning)
            return false;
        apply.write(sql);
        while (apply.bytesToWrite() > 0 && apply.state() != QProcess::NotRunning)
            apply.waitForBytesWritten(100);
        return apply.state() != QProcess::NotRunning;
    };
    send(opening.toUtf8());

    QProcess text;
    text.setProcessEnvironment(clientEnvironment(alias));
    endWithProgram(text);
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
        &textErrors,
        [&](const QByteArray& sql) {
            // The session failed (its error is read below): the rest of the dump is not needed.
            if (!send(sql))
                text.kill();
        });
    const bool whole = succeeded(text);
    if (whole)
        send(QStringLiteral("DROP SCHEMA %1 CASCADE;\nCOMMIT;\n").arg(old).toUtf8());
    // Without the COMMIT the session ends at the end of its input, and the server rolls back.
    apply.closeWriteChannel();
    QString applyErrors;
    waitFor(apply, {}, &applyErrors);
    applyErrors += QString::fromUtf8(apply.readAllStandardOutput());
    if (applyErrors.contains(inUse))
        throw StoreError(StoreError::Kind::Locked, QStringLiteral("BackupPostgres::restore"), busy);
    if (!succeeded(apply))
        fail("BackupPostgres::restore", BackupText::RestoreFailed,
             applyErrors.isEmpty() ? apply.errorString() : applyErrors);
    if (!whole)
        fail("BackupPostgres::restore", BackupText::RestoreFailed, textErrors);
}

} // namespace BackupPostgres
