/*
 * Adds the import-paradox command, which reads the old shop tables in FOLDER into the store that
 * --alias names through OldShopImport. The alias name and code page are checked before anything is
 * read. The options are filled from the command line, and a percent line per table is printed
 * while the import runs, followed by the import's report. A StoreError becomes one error line with
 * the alias name.
 */
#include "admintool.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/oldtables/oldshopimport.h"

#include <QDir>

QList<CommandDef> AdminTool::importCommands() {
    return {
        {QStringLiteral("import-paradox"),
         1,
         1,
         {QStringLiteral("alias"), QStringLiteral("codepage"), QStringLiteral("backup-folder")},
         QStringLiteral("FOLDER [--alias ALIAS] [--codepage 874] [--dry-run] [--replace] "
                        "[--backup-folder DIR]"),
         QStringLiteral("bring the old shop's tables (.DB with their .MB memo files) in FOLDER "
                        "into the store ALIAS names (default tekvo30), in one transaction, and "
                        "print what was read and written; --dry-run reads and reports only; a "
                        "store that holds documents is refused unless --replace, which backs it "
                        "up first (into DIR, by default the SQLite folder or the current one)"),
         {QStringLiteral("dry-run"), QStringLiteral("replace")}}};
}

int AdminTool::importParadox(const CommandLine& line) {
    int refused = Ok;
    const auto alias = aliasOption(line, &refused);
    if (!alias)
        return refused;
    const QString& name = *alias;
    // The old tables hold Thai in code page 874 whatever their headers say; no other is read.
    if (line.hasOption(QStringLiteral("codepage")) &&
        line.option(QStringLiteral("codepage")) != QLatin1String("874"))
        return error(
            QStringLiteral("import-paradox: --codepage %1: only 874 (Windows Thai) is read")
                .arg(line.option(QStringLiteral("codepage"))),
            BadArguments);
    try {
        // This local entry hides the outer optional of the same name from here on.
        const AliasEntry alias = Alias::resolve(name);
        OldShopImport::Options options;
        options.folder = line.argument(0);
        options.dryRun = line.hasOption(QStringLiteral("dry-run"));
        options.replace = line.hasOption(QStringLiteral("replace"));
        // Without --backup-folder, the backup taken for --replace goes to the SQLite data folder,
        // or to the current folder for PostgreSQL.
        options.backupFolder = line.hasOption(QStringLiteral("backup-folder"))
                                   ? line.option(QStringLiteral("backup-folder"))
                               : alias.driver == AliasEntry::Driver::Sqlite ? alias.folder
                                                                            : QDir::currentPath();
        // As in the backup reporter, a line is written only when the tenth changes, but here 100
        // is not forced.
        auto shown = std::make_shared<int>(-1);
        const auto report =
            OldShopImport::run(alias, options, [this, shown](int percent, const QString& table) {
                if (percent / 10 == *shown / 10)
                    return;
                *shown = percent;
                m_out << '\r' << table << ' ' << percent << '%' << Qt::flush;
            });
        // A newline ends the progress line only if one was written, so the report starts on its
        // own line.
        if (*shown >= 0)
            m_out << '\n';
        m_out << report.text() << Qt::flush;
        return Ok;
    } catch (const StoreError& e) {
        m_out << Qt::flush;
        // The text shown is built by UserMessage from the error rather than taken from
        // e.message().
        return error(QStringLiteral("%1: %2").arg(name, UserMessage(e)));
    }
}
