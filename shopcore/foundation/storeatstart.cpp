#include "storeatstart.h"
#include "backupscratch.h"
#include "connection.h"
#include "installer.h"
#include "storeerror.h"
#include "usermessage.h"

#include <QFileInfo>

namespace {

// A store named in the alias file is brought to this program's layout when a station with a
// newer program starts on it: the layout steps only add, so stations still on the older
// program go on working. A store that cannot be reached is left for the login to tell; one
// not installed yet is for tekvo-admin init; one of a newer layout is refused.
void upgradeNamedStore(const AliasEntry& alias) {
    try {
        Connection c(alias, QStringLiteral("start"));
        if (Installer::isInstalled(c.db()))
            Installer::upgrade(c.db());
    } catch (const StoreError& e) {
        if (e.kind() != StoreError::Kind::Unreachable)
            throw;
    }
}

} // namespace

std::optional<AliasEntry> storeAtStart(Prompter& prompter) {
    try {
        const AliasEntry alias = Alias::resolve();
        if (alias.driver == AliasEntry::Driver::Sqlite)
            BackupScratch::removeLeftOvers(QFileInfo(alias.sqliteFile()).absolutePath());
        if (alias.embeddedDefault)
            Installer::ensureEmbeddedDefault(alias);
        else
            upgradeNamedStore(alias);
        return alias;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return std::nullopt;
    }
}
