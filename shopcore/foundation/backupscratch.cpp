#include "backupscratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Prefix = QStringLiteral(".tekvo-backup-");

// The folder opened and locked for this program alone; -1 while another holds it or it is gone.
int lockFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFolder(int fd, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

BackupScratch::BackupScratch(const QString& besideFile) {
    const QString pattern =
        QFileInfo(besideFile).absolutePath() + QLatin1Char('/') + Prefix + QStringLiteral("XXXXXX");
    // Another program clearing left-overs may take a new folder before it is locked: then
    // another one is made.
    for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
        m_dir = std::make_unique<QTemporaryDir>(pattern);
        if (!m_dir->isValid())
            return;
        m_fd = lockFolder(m_dir->path());
        if (m_fd >= 0 && !sameFolder(m_fd, m_dir->path())) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
}

BackupScratch::~BackupScratch() {
    m_dir.reset(); // removed while still held
    if (m_fd >= 0)
        ::close(m_fd);
}

void BackupScratch::removeLeftOvers(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList({Prefix + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const int fd = lockFolder(path);
        if (fd < 0)
            continue; // in use by a backup or restore running now
        if (sameFolder(fd, path))
            QDir(path).removeRecursively();
        ::close(fd);
    }
}
