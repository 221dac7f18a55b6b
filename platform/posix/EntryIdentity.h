// SPDX-License-Identifier: MIT
#pragma once
// Which entry a name leads to, and whether two names lead to one entry.

#include <cstdint>
#include <optional>

#include "rename/FileSystem.h"

namespace batch {

// The entries' identities, with the last disk asked about remembered: the
// file system's own id, which lasts across mounts where st_dev may not, is
// asked of the system once per mount, not for each entry.
class LastingIdentities {
 public:
  // The entry at `path`, without following a last symbolic link; none when
  // there is none.
  std::optional<EntryIdentity> Of(const char* path);

 private:
  struct Mount {
    std::uint64_t device = 0;
    std::uint64_t id = 0;
    bool unique = false;  // an id that no later mount is given
    bool operator==(const Mount&) const = default;
  };
  struct Disk {
    Mount mount;
    std::uint64_t volume;
    bool numbersLast;
  };
  static std::optional<Disk> Learn(const Mount& mount, const char* onIt);

  std::optional<Disk> last_;
};

// True for two hard links of one file, and for a name and its other letter
// case on a disk that ignores case (exFAT, NTFS mounted so), also through
// FUSE, which may give each spelling an inode number of its own.
bool NamesOfOneEntry(const char* a, const char* b);

}  // namespace batch
