#pragma once

#include <QString>

// Where an SQLite store's folder lies. Write-ahead logging needs every program that opens the
// file on the same machine (its index of the log is shared memory), so a folder on a network
// file system keeps the rollback journal.
namespace StoreFolder {

// The environment variable naming folders to treat as network shares (separated by ':'), for
// tests and for a share the system does not report as such (e.g. one mounted through FUSE).
inline constexpr const char* SharedFoldersVariable = "TEKVO_SHARED_FOLDERS";

// True when `folder` is on NFS, SMB/CIFS, AFS, Coda, Ceph or 9P, or lies in a folder named by
// TEKVO_SHARED_FOLDERS.
bool isNetworkShare(const QString& folder);

} // namespace StoreFolder
