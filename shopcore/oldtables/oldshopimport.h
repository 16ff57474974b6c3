#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct AliasEntry;

// Brings the old shop's tables (one file per table in a folder) into a store: every table of
// the layouts that the folder holds, field by field by name, in one transaction, so that a
// refusal at any point leaves the store as it was.
namespace OldShopImport {

struct Options {
    QString folder;
    bool dryRun = false;  // read and check everything, write nothing
    bool replace = false; // a store that holds documents already is replaced (after a backup)
    QString backupFolder; // where that backup goes
};

struct Sum {
    QString field;
    double before = 0; // over the records read from the file
    double after = 0;  // over the records in the store after writing (dry run: as before)
};

struct TableReport {
    QString table; // as the store names it
    QString file;
    QString version;
    qint64 read = 0;
    qint64 written = 0;
    qint64 replaced = 0; // records the store held before
    QStringList skipped; // one line per skipped record: which and why
    QStringList notes;   // missing and extra fields, the code page
    QList<Sum> sums;     // the money fields of the document tables
};

struct Report {
    QString folder;
    bool dryRun = false;
    QList<TableReport> tables;
    QStringList missingTables; // tables of the layouts the folder does not hold
    QStringList extraFiles;    // tables in the folder that no layout knows, not read
    QList<QPair<QString, QString>> lastNumbers; // series field, last number issued
    QString backupFile;

    // The report as the staff read it, in Thai.
    QString text() const;
};

// Percent done and the table being read.
using Progress = std::function<void(int percent, const QString& table)>;

// Throws StoreError (Refused, with a Thai message naming the file and what is wrong) when the
// folder, a file or the store cannot be taken; nothing is written then.
Report run(const AliasEntry& alias, const Options& options, const Progress& progress = {});

// How many documents the alias's store holds.
qint64 documentsIn(const AliasEntry& alias);

// The tables whose records are documents: a store holding any of them is refused unless the
// import replaces it.
const QStringList& documentTables();

} // namespace OldShopImport
