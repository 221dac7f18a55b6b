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
// lives, whatever it is called, and after its disk is taken out and put back
// (a USB stick comes back under another device number). Made from an
// EntryFacts by IdentityFrom; a rename keeps every part of it.
struct EntryIdentity {
  std::uint64_t volume = 0;  // 0: not known, or not lasting
  std::uint64_t file = 0;
  std::uint64_t born = 0;  // 0: not known
  bool operator==(const EntryIdentity&) const = default;
};

// What a platform can tell of an entry.
struct EntryFacts {
  std::uint64_t volume = 0;  // a number of the disk that lasts: 0 where none does
  // Whether the disk keeps each entry's number for the entry's whole life.
  // Numbers that a FAT or exFAT disk, or a FUSE one, makes up as it is
  // mounted (or, on Windows, from where the entry's name is stored) do not.
  bool numbersLast = true;
  std::uint64_t number = 0;  // inode or file index
  std::uint64_t born = 0;    // time of birth where the disk keeps one, else 0
  std::uint64_t size = 0;
  std::uint64_t modified = 0;
};

// An entry is its disk's and its number, with its birth, which tells a new
// entry apart from a deleted one whose number it was given again. Where the
// numbers do not last, its size and time of change stand in for them, so an
// entry written to after its rename no longer passes as itself there.
EntryIdentity IdentityFrom(const EntryFacts& facts);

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
