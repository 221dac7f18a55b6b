#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // renameat2
#endif
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace batch {
namespace {

bool Exists(const char* path) {
  struct stat status;
  return lstat(path, &status) == 0;
}

// A taken name is the renaming's to answer, with another dot; any other
// refusal is told in the system's words, in the user's language (strerror
// follows LC_MESSAGES).
MoveResult RefusedMove(int error) {
  if (error == EEXIST) return {MoveStatus::TargetTaken, {}};
  return {MoveStatus::Failed, Text::FromBytes(std::strerror(error))};
}

}  // namespace

bool PosixFileSystem::FileExists(TextRef path) { return Exists(path.Bytes()); }

bool PosixFileSystem::SameEntry(TextRef a, TextRef b) {
  struct stat first, second;
  return lstat(a.Bytes(), &first) == 0 && lstat(b.Bytes(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

MoveResult PosixFileSystem::RenameFile(TextRef from, TextRef to) {
  bool moved = renameat2(AT_FDCWD, from.Bytes(), AT_FDCWD, to.Bytes(), RENAME_NOREPLACE) == 0;
  if (!moved && (errno == EINVAL || errno == ENOSYS)) {
    moved = RenameWithoutReplaceFallback(from.Bytes(), to.Bytes());
  }
  if (moved) return {MoveStatus::Moved, {}};
  return RefusedMove(errno);
}

bool RenameWithoutReplaceFallback(const char* from, const char* to) {
  struct stat source;
  if (lstat(from, &source) != 0) return false;
  if (!S_ISDIR(source.st_mode)) {
    // link() fails with EEXIST rather than replace: atomic for files.
    if (link(from, to) == 0) {
      if (unlink(from) == 0) return true;
      unlink(to);  // leave the one name the file had
      return false;
    }
    if (errno == EEXIST) return false;
  }
  // No atomic way left: make sure the name is free right before the move.
  if (Exists(to)) return false;
  return rename(from, to) == 0;
}

}  // namespace batch
