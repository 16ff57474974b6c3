#pragma once

#include <QString>

// Folders and files that hold a shop's data or its database passwords are made for their
// owner only: another account of the machine reads none of them. A shop that shares a store
// between accounts opens it up on purpose (see the README); what exists is never changed.
namespace PrivateFiles {

// Creates the folder and its missing parents, each for its owner only (0700). True when the
// folder is there afterwards; otherwise false with the reason in *error.
bool makeFolder(const QString& path, QString* error = nullptr);
// Creates the file empty, for its owner only (0600). False with the reason in *error when it
// cannot, also when the file is already there.
bool createFile(const QString& path, QString* error = nullptr);

} // namespace PrivateFiles
