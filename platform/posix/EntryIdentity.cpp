// SPDX-License-Identifier: MIT
#include "platform/posix/EntryIdentity.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace batch {
namespace {

struct Place {
  std::string folder;
  std::string name;
};

Place PlaceOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return {".", path};
  return {slash == path ? "/" : std::string(path, slash), slash + 1};
}

bool LookAlike(const struct stat& a, const struct stat& b) {
  return a.st_mode == b.st_mode && a.st_size == b.st_size && a.st_nlink == b.st_nlink &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// True when the folder lists `listed` under exactly that name and not
// `unlisted`.
bool ListsOnlyTheFirst(const std::string& folder, const std::string& listed, const std::string& unlisted) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool first = false, second = false;
  while (const dirent* entry = readdir(dir)) {
    first = first || listed == entry->d_name;
    second = second || unlisted == entry->d_name;
  }
  closedir(dir);
  return first && !second;
}

std::uint64_t Nanoseconds(const statx_timestamp& time) {
  return static_cast<std::uint64_t>(time.tv_sec) * 1000000000u + time.tv_nsec;
}

// The mount's number that is never given again (Linux 6.8 on); older
// kernels give the one that a later mount may reuse.
constexpr unsigned kUniqueMountId = 0x4000;

// File systems whose inode numbers are made up at mount time (or at lookup):
// the same entry may have another one after its disk comes back.
bool NumbersLast(decltype(statfs::f_type) type) {
  constexpr decltype(type) kFuse = 0x65735546, kFat = 0x4d44, kExfat = 0x2011BAB0;
  return type != kFuse && type != kFat && type != kExfat;
}

}  // namespace

std::optional<EntryIdentity> LastingIdentities::Of(const char* path) {
  struct statx status;
  if (statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW,
            STATX_TYPE | STATX_INO | STATX_BTIME | STATX_SIZE | STATX_MTIME | kUniqueMountId, &status) != 0) {
    return std::nullopt;
  }
  const Mount mount{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_mnt_id,
                    (status.stx_mask & kUniqueMountId) != 0};
  if (!last_ || !(last_->mount == mount)) {
    last_ = Learn(mount, S_ISLNK(status.stx_mode) ? PlaceOf(path).folder.c_str() : path);
    if (!last_) return std::nullopt;
  }
  EntryFacts facts;
  facts.volume = last_->volume;
  facts.numbersLast = last_->numbersLast;
  facts.number = status.stx_ino;
  if ((status.stx_mask & STATX_BTIME) != 0) facts.born = Nanoseconds(status.stx_btime);
  facts.size = status.stx_size;
  facts.modified = Nanoseconds(status.stx_mtime);
  return IdentityFrom(facts);
}

// statfs follows a link: a link's disk is its folder's, which the caller
// names instead.
std::optional<LastingIdentities::Disk> LastingIdentities::Learn(const Mount& mount, const char* onIt) {
  struct statfs disk;
  if (statfs(onIt, &disk) != 0) return std::nullopt;
  const bool numbersLast = NumbersLast(disk.f_type);
  // f_fsid comes from the disk's UUID on ext4 and btrfs; where a file system
  // gives none, the device number is the best there is. FAT's and exFAT's
  // ids are their device's, so they give no lasting one.
  std::uint64_t fsid;
  static_assert(sizeof fsid == sizeof disk.f_fsid);
  std::memcpy(&fsid, &disk.f_fsid, sizeof fsid);
  if (fsid == 0) fsid = mount.device;
  return Disk{mount, numbersLast ? fsid : 0, numbersLast};
}

bool NamesOfOneEntry(const char* a, const char* b) {
  struct stat first, second;
  if (lstat(a, &first) != 0 || lstat(b, &second) != 0 || first.st_dev != second.st_dev) return false;
  if (first.st_ino == second.st_ino) return true;
  // Two inode numbers: on FUSE that may still be one entry, found under a
  // spelling that its folder does not list.
  const Place one = PlaceOf(a), other = PlaceOf(b);
  return one.folder == other.folder && LookAlike(first, second) &&
         ListsOnlyTheFirst(one.folder, one.name, other.name);
}

}  // namespace batch
