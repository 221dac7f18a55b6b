// SPDX-License-Identifier: MIT
#pragma once
// Which entry a name leads to, and whether two names lead to one entry.

#include <optional>

#include "rename/FileSystem.h"

namespace batch {

// The entry at `path`, without following a last symbolic link; none when
// there is none. Its disk is told by the file system's own id, which lasts
// across mounts, where st_dev may not.
std::optional<EntryIdentity> LastingIdentity(const char* path);

// True for two hard links of one file, and for a name and its other letter
// case on a disk that ignores case (exFAT, NTFS mounted so), also through
// FUSE, which may give each spelling an inode number of its own.
bool NamesOfOneEntry(const char* a, const char* b);

}  // namespace batch
