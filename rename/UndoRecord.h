// SPDX-License-Identifier: MIT
#pragma once
// The renames of one drop or paste, kept so that they can be taken back: for
// each path renamed, in list order, its old name, its new name and the
// entry's identity.
//
// The record is written into a RecordSpace as the batch goes, each entry
// before its move and counted only once it is complete, so that a process
// ended at any moment leaves a record that another window can read: at most
// its last entry names a move that never happened.
//
// Layout, numbers little-endian as the machine stores them:
//   header  "BSUNDO1\n", the entry count (8 bytes), the suffix's length (4),
//           4 zeros, when the batch was made (8: nanoseconds since 1970,
//           0 where not known), whether an undo has left entries in it
//           for a passing reason (4), zeros up to byte 64, then the
//           suffix, then zeros to a multiple of 8;
//   entry   the old name's length with its zero byte (4), how many of its
//           bytes begin the new name (low 24 bits) and the dots after them
//           before the suffix (high 8 bits) (4), the identity: volume, file,
//           birth (8 each), then the old name and its zero byte.
// The new name is rebuilt from these: the walk's new names always have that
// shape (the stem is the old path cut after a dot, or the old path and a
// dot), so a batch of a million paths costs little more than its list did.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rename/FileSystem.h"
#include "rename/RecordSpace.h"
#include "text/PathRule.h"
#include "text/Text.h"

namespace batch {

// What the user is told of a batch before it is taken back.
struct BatchSummary {
  std::int64_t count = 0;
  // The last part of the folder of its paths, as the paths are coded.
  Text folder;
  bool severalFolders = false;
  std::uint64_t madeAt = 0;  // nanoseconds since 1970; 0: not known
  bool own = false;          // made by this window
};

class UndoRecord {
 public:
  // One renamed path. The old name is the record's, valid while the record
  // is unchanged.
  struct Entry {
    TextRef oldName;
    Text newName;
    std::optional<EntryIdentity> identity;  // none: it could not be told
  };

  // A record on the heap.
  UndoRecord();
  // A record in the space given, of a batch made at `madeAt` (see
  // BatchSummary).
  explicit UndoRecord(std::unique_ptr<RecordSpace> space, std::uint64_t madeAt = 0);
  // The record that a space holds, as far as it is whole, which takes the
  // space over; none when the space holds no record, and the space is then
  // left with the caller.
  static std::optional<UndoRecord> Read(std::unique_ptr<RecordSpace>& space);

  // A new batch with this suffix: whatever was recorded before is dropped.
  void Begin(TextRef suffix);
  // Records one rename of the batch, before it is made. A new name of
  // another shape than the old one's stem, dots and the suffix is not
  // recorded, nor one that finds no room, and false returned.
  bool Add(TextRef oldName, TextRef newName, std::optional<EntryIdentity> identity);
  // The last rename added did not happen.
  void Retract();
  // The batch is complete: spare room is given back.
  void Finish();
  // Keeps only the first `count` renames.
  void KeepFirst(std::int64_t count);
  // Keeps only the renames at these indices, ascending, in their order.
  void KeepOnly(const std::vector<std::int64_t>& indices);
  // Forgets the batch's renames; its suffix stays.
  void Clear() { KeepFirst(0); }
  // The record is spent: its file, if any, goes.
  void Discard();

  std::int64_t Count() const { return static_cast<std::int64_t>(starts_.size()); }
  bool Begun() const { return begun_; }
  TextRef Suffix() const { return suffix_; }
  Entry At(std::int64_t index) const;
  // Bytes held for the batch, spare room included.
  std::int64_t BytesHeld() const;
  // True when the record, or all but what was written before the disk
  // filled, ends with this process.
  bool InMemory() const { return space_->InMemory(); }
  // True when the disk holds the record's first entries, and the heap the
  // rest.
  bool PartlyOnDisk() const { return disk_ != nullptr; }
  // True once an undo has left entries in the record that may go back later.
  bool LeftForLater() const;
  void SetLeftForLater(bool left);
  // Count, folder and time; `paths` tells the folder.
  BatchSummary Summary(PathRule paths) const;

 private:
  void PublishCount(std::size_t count);
  void PublishCount() { PublishCount(starts_.size()); }
  bool MakeRoom(std::size_t end);
  void MoveToHeap(std::size_t wanted);
  void MirrorToDisk();

  std::unique_ptr<RecordSpace> space_;
  // Where the record's first entries stay once the disk is full.
  std::unique_ptr<RecordSpace> disk_;
  std::vector<std::uint64_t> starts_;  // where each entry begins
  std::size_t end_ = 0;                // where the next entry goes
  Text suffix_;
  std::uint64_t madeAt_;
  bool begun_ = false;
};

}  // namespace batch
