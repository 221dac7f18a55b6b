#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/posix/EntryIdentity.h"

namespace batch {
namespace {

bool Exists(const char* path) {
  struct stat status;
  return lstat(path, &status) == 0;
}

}  // namespace

bool PosixFileSystem::FileExists(TextRef path) { return Exists(path.Bytes()); }

bool PosixFileSystem::SameEntry(TextRef a, TextRef b) { return NamesOfOneEntry(a.Bytes(), b.Bytes()); }

MoveResult PosixFileSystem::RenameFile(TextRef from, TextRef to) {
  const int error = MoveWithoutReplace(from.Bytes(), to.Bytes(), routes_);
  if (error == 0) return {MoveStatus::Moved, {}};
  return {error == EEXIST ? MoveStatus::TargetTaken : MoveStatus::Failed, {}};
}

}  // namespace batch
