// SPDX-License-Identifier: MIT
#pragma once
// The file-system questions the renaming asks, answered by the platform.

#include <cstdint>
#include <optional>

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
  CodedText reason = {};
};

// Which entry a name leads to: the same numbers for as long as the entry
// lives, whatever it is called. On Linux its device and inode; a file number
// may be given again to a new entry once the old one is deleted, and its
// time of birth, where the disk keeps one, tells the two apart. On Windows
// its creation time and kind alone, which a rename keeps too.
struct EntryIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::uint64_t born = 0;  // 0: not known
  bool operator==(const EntryIdentity&) const = default;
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
  // The entry that the name leads to now, without following a last symbolic
  // link; none when there is no such entry or it cannot be told.
  virtual std::optional<EntryIdentity> Identity(TextRef) { return std::nullopt; }
  // True when a move onto `to` tells by itself, as TargetTaken, every case
  // where FileExists(to) would be true: then no test is made before it, and
  // a name is taken or free in one call. File systems that do not say so
  // are tested before each move.
  virtual bool MoveAnswersTaken(TextRef /*to*/) { return false; }
};

}  // namespace batch
