// SPDX-License-Identifier: MIT
#pragma once
// Moves one path to another without ever replacing an entry at the target,
// also on file systems that refuse the kernel's no-replace rename (exFAT and
// NTFS through FUSE).

#include <cstdint>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace batch {

// The ways to move without replacing, from the best to the last resort.
enum class MoveRoute {
  NoReplaceRename,  // renameat2 with RENAME_NOREPLACE: atomic
  LinkAndUnlink,    // files: link refuses an existing name, atomically
  ClaimedName,      // files: the name is claimed by an empty file, then moved onto
};

// Which route works on each mounted file system, learned on the first path
// there, so that the rest of a drop skips the calls bound to be refused.
class MoveRoutes {
 public:
  // A mount is known by its device number and mount id: the device number
  // alone may go to another file system once this one is unmounted.
  struct Mount {
    dev_t device;
    std::uint64_t id;
    bool operator==(const Mount&) const = default;
  };

  // `first`: the route tried first on every mount (later ones for tests).
  explicit MoveRoutes(MoveRoute first = MoveRoute::NoReplaceRename) : first_(first) {}

  // True while the best route is taken everywhere: no need to ask the mount.
  bool Untouched() const { return first_ == MoveRoute::NoReplaceRename && learned_.empty(); }
  MoveRoute For(const Mount& mount) const;
  // Routes before `route` are refused on `mount`.
  void Learn(const Mount& mount, MoveRoute route);

 private:
  MoveRoute first_;
  std::vector<std::pair<Mount, MoveRoute>> learned_;
};

// 0 when `from` now has the name `to`; otherwise an errno value and nothing
// moved (EEXIST: the name `to` is taken). A new name that the file system
// finds to be the entry itself (a change of letter case on a disk that
// ignores case) is reached through a free name in the same folder: the old
// name with ".batch-suffix-N" after it.
int MoveWithoutReplace(const char* from, const char* to, MoveRoutes& routes);

}  // namespace batch
