// SPDX-License-Identifier: MIT
#include "platform/posix/EntryIdentity.h"

#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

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

}  // namespace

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
