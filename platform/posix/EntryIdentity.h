// SPDX-License-Identifier: MIT
#pragma once
// Whether two names lead to one and the same entry.

namespace batch {

// True for two hard links of one file, and for a name and its other letter
// case on a disk that ignores case (exFAT, NTFS mounted so), also through
// FUSE, which may give each spelling an inode number of its own.
bool NamesOfOneEntry(const char* a, const char* b);

}  // namespace batch
