// SPDX-License-Identifier: MIT
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "platform/posix/EntryIdentity.h"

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
  return {MoveStatus::Failed, {Text::FromBytes(std::strerror(error)), TextCoding::System}};
}

}  // namespace

bool PosixFileSystem::FileExists(TextRef path) { return Exists(path.Bytes()); }

bool PosixFileSystem::SameEntry(TextRef a, TextRef b) { return NamesOfOneEntry(a.Bytes(), b.Bytes()); }

std::optional<EntryIdentity> PosixFileSystem::Identity(TextRef path) { return identities_.Of(path.Bytes()); }

MoveResult PosixFileSystem::RenameFile(TextRef from, TextRef to) {
  const int error = MoveWithoutReplace(from.Bytes(), to.Bytes(), routes_);
  if (error == 0) return {MoveStatus::Moved, {}};
  return RefusedMove(error);
}

}  // namespace batch
