// SPDX-License-Identifier: MIT
#pragma once
// Windows files through the ANSI API: the existence test is a directory
// search (so '*' and '?' act as patterns) and the move is MoveFileA, which
// never replaces an existing file or directory and says so when the name is
// taken.

#include "platform/win32/Win32Volumes.h"
#include "rename/FileSystem.h"

namespace batch {

// Why a change of letter case alone counts as not done.
inline constexpr const char* kCaseNotChanged = "文件系统没有改变名称的大小写";

class Win32FileSystem final : public FileSystem {
 public:
  bool FileExists(TextRef path) override;
  bool SameEntry(TextRef a, TextRef b) override;
  MoveResult RenameFile(TextRef from, TextRef to) override;
  // The entry's volume serial number, file index and creation time; on FAT
  // and exFAT its size and time of change in place of the file index.
  std::optional<EntryIdentity> Identity(TextRef path) override;
  // MoveFileA answers "taken" itself, except where the search would match
  // more than the exact name: patterns, and a name Win32 shortens by its
  // trailing dots and spaces (which may be the moved entry itself).
  bool MoveAnswersTaken(TextRef to) override;

 private:
  Win32Volumes volumes_;
};

}  // namespace batch
