/*
 * Adds the backup and restore commands: both take FILE and --alias, resolve the alias and call
 * Backup with a progress reporter that rewrites one terminal line. restore first checks the file
 * and shows what it holds, then asks for confirmation unless --yes is given. Any StoreError
 * becomes one error line with the alias name.
 */
#include "admintool.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/backup.h"
#include "shopcore/foundation/storeerror.h"

#include <QFileInfo>

namespace {

// Percent on one terminal line, written over itself; each tenth only.
Backup::Progress terminalProgress(QTextStream& out, const QString& what) {
    // Shared by every copy of the reporter. It starts at -1, whose tenth is 0 under integer
    // division, so the first line appears at 10%.
    auto shown = std::make_shared<int>(-1);
    return [&out, what, shown](int percent) {
        // Writes only when the tenth changes, as at 10, 20 and 30, and always at 100 so that the
        // line ends complete.
        if (percent / 10 == *shown / 10 && percent != 100)
            return;
        *shown = percent;
        out << '\r' << what << ' ' << percent << '%' << Qt::flush;
    };
}

// The schema is appended only when the backup names one.
QString describe(const BackupInfo& info) {
    return QStringLiteral("%1 backup of %2, layout version %3, taken %4%5")
        .arg(info.engine, info.suite)
        .arg(info.layout)
        .arg(info.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             info.schema.isEmpty() ? QString() : QStringLiteral(", schema ") + info.schema);
}

} // namespace

QList<CommandDef> AdminTool::backupCommands() {
    return {
        {QStringLiteral("backup"),
         1,
         1,
         {QStringLiteral("alias")},
         QStringLiteral("FILE [--alias ALIAS]"),
         QStringLiteral("write a backup of the store ALIAS names (default tekvo30) to FILE, "
                        "consistent while other stations work"),
         {}},
        {QStringLiteral("restore"),
         1,
         1,
         {QStringLiteral("alias")},
         QStringLiteral("FILE [--alias ALIAS] [--yes]"),
         QStringLiteral("replace the store ALIAS names with the backup in FILE, after a question "
                        "on the terminal (--yes answers it); an older layout is upgraded"),
         {QStringLiteral("yes")}},
    };
}

int AdminTool::backupOrRestore(const CommandLine& line) {
    int refused = Ok;
    const auto alias = aliasOption(line, &refused);
    if (!alias)
        return refused;
    const QString& name = *alias;
    const QString file = line.argument(0);
    try {
        const AliasEntry e = Alias::resolve(name);
        if (line.command == QLatin1String("backup")) {
            const BackupInfo info =
                Backup::take(e, file, terminalProgress(m_out, QStringLiteral("backup")));
            m_out << '\n'
                  << QFileInfo(file).absoluteFilePath() << ": " << describe(info) << Qt::endl;
            return Ok;
        }
        // The backup is checked and described before the question, so the user sees what would
        // replace the store.
        const BackupInfo info = Backup::check(e, file);
        m_out << file << ": " << describe(info) << '\n';
        if (!line.hasOption(QStringLiteral("yes"))) {
            const auto answer =
                ask(QStringLiteral("Replace every table of %1 (%2) with this backup? [y/N] ")
                        .arg(name, e.describe()),
                    false);
            if (!answer)
                return error(QStringLiteral("restore: no terminal to ask; give --yes"),
                             BadArguments);
            // Any answer starting with y or Y goes ahead; an empty or other answer leaves the
            // store as it was and returns Failed.
            if (!answer->trimmed().toLower().startsWith(QLatin1Char('y'))) {
                m_out << "restore: nothing changed" << Qt::endl;
                return Failed;
            }
        }
        Backup::restore(e, file, terminalProgress(m_out, QStringLiteral("restore")));
        m_out << '\n' << name << ": restored from " << file << Qt::endl;
        return Ok;
    } catch (const StoreError& e) {
        // Flushes any progress line before the error goes to the other stream.
        m_out << Qt::flush;
        return error(QStringLiteral("%1: %2").arg(name, e.message()));
    }
}
