/*
 * Creates folders and files with owner-only permissions, and puts the reason in the optional error
 * text when it fails.
 */
#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrivateFiles {

bool makeFolder(const QString& path, QString* error) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    // The recursion climbs to the first existing ancestor; at the root the parent equals the
    // folder, which ends the climb.
    if (parent != folder && !makeFolder(parent, error))
        return false;
    if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        !QFileInfo(folder).isDir()) { // another process may have made it meanwhile
        if (error)
            *error = QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ %1 ได้").arg(folder);
        return false;
    }
    return true;
}

bool createFile(const QString& path, QString* error) {
    QFile file(path);
    // NewOnly makes the open fail on an existing file, so permissions are set only on a file this
    // call creates.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFile::ReadOwner | QFile::WriteOwner)) {
        if (error)
            *error = QStringLiteral("ไม่สามารถสร้างแฟ้ม %1 ได้ (%2)").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace PrivateFiles
