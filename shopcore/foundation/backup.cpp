#include "backup.h"
#include "backupscratch.h"
#include "backuptext.h"
#include "connection.h"
#include "installer.h"
#include "schema.h"
#include "statement.h"
#include "storeerror.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool onPostgres(const AliasEntry& alias) {
    return alias.driver == AliasEntry::Driver::Postgres;
}

QString engineName(const AliasEntry& alias) {
    return onPostgres(alias) ? QStringLiteral("postgres") : QStringLiteral("sqlite");
}

void scale(const Backup::Progress& progress, int from, int to, int percent) {
    if (progress)
        progress(from + (to - from) * std::clamp(percent, 0, 100) / 100);
}

// Named as the store's own file, so that an SQLite copy opens as a store of the same alias.
QString payloadIn(const BackupScratch& scratch, const AliasEntry& alias) {
    return onPostgres(alias) ? scratch.filePath(QStringLiteral("payload"))
                             : scratch.filePath(QFileInfo(alias.sqliteFile()).fileName());
}

} // namespace

namespace Backup {

QString fileName(const AliasEntry& alias, const QDateTime& when) {
    return alias.name + when.toString(QStringLiteral("-yyyy-MM-dd-HHmmss")) + Extension;
}

BackupInfo take(const AliasEntry& alias, const QString& file, const Progress& progress) {
    // An SQLite copy is made beside the store, so that the backup's folder (a flash drive)
    // needs room for the backup file only.
    const QString beside = onPostgres(alias) ? file : alias.sqliteFile();
    // Scratch copies beside the file, so that large copies stay on the same disk; those of a
    // run that was killed go first.
    BackupScratch::removeLeftOvers(QFileInfo(beside).absolutePath());
    BackupScratch scratch(beside);
    if (!scratch.isValid())
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("Backup::take"),
                         BackupText::CannotWrite.arg(QFileInfo(beside).absolutePath()));
    const QString payload = payloadIn(scratch, alias);
    BackupInfo info;
    info.engine = engineName(alias);
    info.taken = QDateTime::currentDateTime();
    const auto copying = [&](int p) { scale(progress, 0, 80, p); };
    if (onPostgres(alias)) {
        info.schema = BackupPostgres::schemaOf(alias);
        info.layout = BackupPostgres::dumpStore(alias, payload, copying);
    } else {
        info.layout = BackupSqlite::copyStore(alias, payload, copying);
    }
    BackupFile::write(file, info, payload, [&](int p) { scale(progress, 80, 100, p); });
    return BackupFile::readHead(file);
}

BackupInfo check(const AliasEntry& alias, const QString& file) {
    const BackupInfo info = BackupFile::readHead(file);
    const auto refuse = [](const QString& message) {
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("Backup::check"), message);
    };
    if (info.engine != engineName(alias))
        refuse(BackupText::OtherEngine.arg(info.engine, engineName(alias)));
    if (info.layout > Schema::Version)
        refuse(BackupText::Newer.arg(info.layout).arg(Schema::Version));
    if (onPostgres(alias)) {
        const QString schema = BackupPostgres::schemaOf(alias);
        if (info.schema != schema)
            refuse(BackupText::OtherSchema.arg(info.schema, schema));
    }
    return info;
}

BackupInfo restore(const AliasEntry& alias, const QString& file, const Progress& progress) {
    check(alias, file);
    const QString beside = onPostgres(alias) ? file : alias.sqliteFile();
    BackupScratch::removeLeftOvers(QFileInfo(beside).absolutePath());
    BackupScratch scratch(beside);
    if (!scratch.isValid())
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("Backup::restore"),
                         BackupText::CannotWrite.arg(QFileInfo(beside).absolutePath()));
    const QString payload = payloadIn(scratch, alias);
    const BackupInfo info =
        BackupFile::extract(file, payload, [&](int p) { scale(progress, 0, 40, p); });
    if (onPostgres(alias)) {
        BackupPostgres::restoreStore(alias, payload, BackupText::Busy,
                                     [&](int p) { scale(progress, 40, 90, p); });
    } else {
        BackupSqlite::restoreStore(alias, payload, BackupText::Busy);
    }
    // The tables are the copy's now: statements prepared for the old ones are made again.
    StatementCache::layoutChanged();
    scale(progress, 0, 100, 95);
    // A copy of an older layout comes up to this program's (the SQLite copy already is).
    Connection c(alias, QStringLiteral("restore"));
    Installer::upgrade(c.db());
    scale(progress, 0, 100, 100);
    return info;
}

} // namespace Backup
