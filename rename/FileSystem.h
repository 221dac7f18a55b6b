// SPDX-License-Identifier: MIT
#pragma once
// The file-system questions the renaming asks, answered by the platform.

#include "text/TextCoding.h"
#include "text/Text.h"

namespace batch {

// What became of one move.
enum class MoveStatus {
  Moved,
  TargetTaken,  // the target name exists (it may have appeared just now): nothing moved
  Failed,       // refused for another reason: nothing moved
};

struct MoveResult {
  MoveStatus status = MoveStatus::Failed;
  // For Failed: why, in the system's own words and the user's language, or
  // in the tool's.
  Text reason;
  TextCoding reasonCoding = TextCoding::System;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when an entry of that name is there (a directory counts too).
  virtual bool FileExists(TextRef path) = 0;
  // True when both names lead to one and the same entry, as a name and its
  // other letter case do on a case-insensitive disk.
  virtual bool SameEntry(TextRef a, TextRef b) = 0;
  // Moves one path to another, never over an existing entry.
  virtual MoveResult RenameFile(TextRef from, TextRef to) = 0;
  // True when a move onto `to` tells by itself, as TargetTaken, every case
  // where FileExists(to) would be true: then no test is made before it, and
  // a name is taken or free in one call. File systems that do not say so
  // are tested before each move.
  virtual bool MoveAnswersTaken(TextRef /*to*/) { return false; }
};

}  // namespace batch
