#pragma once

#include "alias.h"
#include "backupfile.h"

// Backups of a whole store that a shop can trust: taken while other stations keep working
// (a consistent copy of one moment), and restored only whole: the copy is checked, brought up
// to this program's layout and swapped in as one step, in the store's exclusive use.
// Failures throw StoreError with a Thai message (the engine's or tool's text below it).
namespace Backup {
using Progress = BackupFile::Progress;

inline const QString Extension = QStringLiteral(".tekvo-backup");

// "tekvo30-2026-12-12-143005.tekvo-backup"
QString fileName(const AliasEntry& alias, const QDateTime& when);
BackupInfo take(const AliasEntry& alias, const QString& file, const Progress& progress = {});
// The head of a file, refused (StoreError) when it cannot be restored into the alias's store:
// not a backup of this suite, damaged head, another engine or schema, a newer layout.
BackupInfo check(const AliasEntry& alias, const QString& file);
BackupInfo restore(const AliasEntry& alias, const QString& file, const Progress& progress = {});
} // namespace Backup

// The engines' parts, one file each.
namespace BackupSqlite {
// An online copy of the store into the file `payload`; returns its layout version.
int copyStore(const AliasEntry& alias, const QString& payload, const Backup::Progress& progress);
// Checks the copy, upgrades it, and writes it over the store in one transaction.
void restoreStore(const AliasEntry& alias, const QString& payload, const QString& busy);
} // namespace BackupSqlite

namespace BackupPostgres {
QString schemaOf(const AliasEntry& alias);
// A dump of the alias's schema in the custom format; returns the layout version.
int dumpStore(const AliasEntry& alias, const QString& payload, const Backup::Progress& progress);
// Replaces the alias's schema with the dump's in one transaction.
void restoreStore(const AliasEntry& alias, const QString& payload, const QString& busy,
                  const Backup::Progress& progress);
} // namespace BackupPostgres
