#pragma once

#include "alias.h"
#include "prompter.h"

#include <optional>

// The store a program starts on: the alias file's "tekvo30" entry, or the embedded default,
// created and installed only when there is no alias file at all. Either is brought to this
// program's layout. A damaged alias file, an embedded default that cannot be made or a store of
// a newer layout is told to the user, and nullopt stops the start.
std::optional<AliasEntry> storeAtStart(Prompter& prompter);
