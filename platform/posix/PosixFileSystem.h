// SPDX-License-Identifier: MIT
#pragma once
// Linux files: an entry exists when lstat finds it (a dangling symbolic link
// too; '*' and '?' are ordinary name characters), and a move never replaces
// an entry that is already there: it answers EEXIST for exactly the names
// that lstat finds.

#include "platform/posix/EntryIdentity.h"
#include "platform/posix/NoReplaceMove.h"
#include "rename/FileSystem.h"

namespace batch {

class PosixFileSystem final : public FileSystem {
 public:
  bool FileExists(TextRef path) override;
  bool SameEntry(TextRef a, TextRef b) override;
  MoveResult RenameFile(TextRef from, TextRef to) override;
  // The file system's id and the inode, with the birth time where the disk
  // keeps one; where inode numbers do not last, the size and time of change.
  std::optional<EntryIdentity> Identity(TextRef path) override;
  // Every route of the move refuses a taken name with EEXIST.
  bool MoveAnswersTaken(TextRef) override { return true; }

 private:
  MoveRoutes routes_;
  LastingIdentities identities_;
};

}  // namespace batch
