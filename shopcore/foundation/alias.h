#pragma once

#include <QString>
#include <memory>
#include <optional>

class StoreFaults;

// Where the alias "tekvo30" (or another name) keeps its tables: an SQLite folder or a
// PostgreSQL database. Read from an INI file, ~/.config/tekvo/aliases.ini or $TEKVO_ALIASES.
struct AliasEntry {
    enum class Driver { Sqlite, Postgres };

    QString name;
    Driver driver = Driver::Sqlite;
    QString folder; // sqlite: the data folder holding tekvo30.sqlite
    QString host;   // postgres
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString schema; // postgres: optional schema searched first (tests use one each)
    QString com1 = QStringLiteral("/dev/ttyS0");
    QString com2 = QStringLiteral("/dev/ttyS1");
    bool embeddedDefault = false; // no alias file: the default folder, installed on first start
    // Set by tests only: the faults every connection opened from this entry carries.
    std::shared_ptr<StoreFaults> faults;

    QString describe() const;
    // The file of an SQLite store.
    QString sqliteFile() const;
};

namespace Alias {
inline const QString DefaultName = QStringLiteral("tekvo30");

QString filePath();
QString defaultFolder();
// A Thai message naming the alias file and what is wrong when it exists but is not a sound
// alias file (unreadable, empty, not UTF-8 text, a line that is neither "[NAME]" nor
// "key=value", a section given twice); nullopt when it is sound or absent.
std::optional<QString> fileProblem();
// What is wrong with an entry, in Thai (a missing folder, a port out of range, a schema
// that is not a plain name); nullopt when it can be used.
std::optional<QString> entryProblem(const AliasEntry& entry);
// The entry of that name in the alias file; nullopt when there is no alias file or no such
// section. Throws StoreError (Refused) with a Thai message naming the file when the file is
// damaged or the entry cannot be used (no or an unknown driver, a bad port, ...).
std::optional<AliasEntry> read(const QString& name);
// The store the programs use: the file's entry, or the embedded default only when there is
// no alias file at all. Throws as read() does, and when the file has no entry of that name:
// a damaged alias file never sends a station to a store of its own.
AliasEntry resolve(const QString& name = DefaultName);
// Writes (or replaces) the entry's section in the alias file, created for its owner only
// (it may hold a database password). False with a reason when the entry cannot be used or
// the file is damaged (what it holds would be lost).
bool write(const AliasEntry& entry, QString* error = nullptr);
} // namespace Alias
