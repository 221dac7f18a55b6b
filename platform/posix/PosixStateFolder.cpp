// SPDX-License-Identifier: MIT
#include "platform/posix/PosixStateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace batch {
namespace {

// Makes each missing folder of the path, as the user's own.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

bool MakeStateFolder(const std::string& path) {
  if (path.empty() || !MakeFolders(path)) return false;
  // Asked and changed through one descriptor, so that what is checked is
  // what is changed.
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  struct stat status{};
  const bool own = fstat(folder, &status) == 0 && status.st_uid == geteuid() &&
                   ((status.st_mode & 077) == 0 || fchmod(folder, 0700) == 0);
  close(folder);
  return own;
}

}  // namespace batch
