#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A hidden scratch folder beside a file (".tekvo-backup-XXXXXX"), for the copies a backup or a
// restore makes on the way: removed when it goes. While a program uses it, it holds the folder's
// lock, which the system lets go of when the program ends, killed or not: a scratch folder
// nobody holds was left by a run that did not finish, and is removed at the next backup,
// restore or start (a store's copy there may be as large as the store).
class BackupScratch {
public:
    explicit BackupScratch(const QString& besideFile);
    ~BackupScratch();
    BackupScratch(const BackupScratch&) = delete;
    BackupScratch& operator=(const BackupScratch&) = delete;

    bool isValid() const { return m_fd >= 0; }
    QString filePath(const QString& name) const { return m_dir->filePath(name); }

    // Removes the scratch folders in `folder` that no running program holds.
    static void removeLeftOvers(const QString& folder);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_fd = -1;
};
