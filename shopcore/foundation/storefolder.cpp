/*
 * Tells whether a folder lies on a network file system: first by the folders listed in
 * TEKVO_SHARED_FOLDERS, then by the file system kind statfs reports, matched against a fixed list.
 */
#include "storefolder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/vfs.h>

namespace {

// The file system kinds statfs reports for the network file systems in use in shops.
constexpr unsigned long NetworkKinds[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x5346414F, // AFS
    0x73757245, // Coda
    0x00C36400, // Ceph
    0x01021997, // 9P
};

// canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is used
// then and a folder not made yet still compares.
QString canonical(const QString& folder) {
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : path;
}

bool markedShared(const QString& folder) {
    const QString here = canonical(folder);
    const QStringList marked = qEnvironmentVariable(StoreFolder::SharedFoldersVariable)
                                   .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& m : marked) {
        const QString share = canonical(m);
        // The added '/' keeps /srv/shopping from counting as inside a marked /srv/shop, while
        // /srv/shop/2024 does.
        if (here == share || here.startsWith(share + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

namespace StoreFolder {

bool isNetworkShare(const QString& folder) {
    if (markedShared(folder))
        return true;
    // A folder statfs cannot read counts as local.
    struct statfs fs {};
    if (statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    // Only the low 32 bits are kept, unsigned, so a kind with its top bit set such as 0xFF534D42
    // matches whether f_type is a signed 32-bit or a 64-bit field.
    const auto kind = static_cast<unsigned long>(static_cast<unsigned int>(fs.f_type));
    for (unsigned long k : NetworkKinds)
        if (k == kind)
            return true;
    return false;
}

} // namespace StoreFolder
