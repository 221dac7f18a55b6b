// SPDX-License-Identifier: MIT
#pragma once
// Which batches a Ctrl+Z takes back, and which records are kept.
//
// Each batch that renamed something is kept, newest last. A window takes back
// its own batches first, newest first; when none of its own are left, those
// of windows that have ended, newest first, so that a batch outlives the
// window that made it. Which batch is next is asked afresh at each undo, and
// looking claims nothing: an ended window's record is held only while it is
// being taken back. Records are ordered by a number that the folder gives
// out and that only grows, whatever the clock says. Records live in the
// folder where it can be written, and otherwise on the heap until the
// window closes. Only the newest kBatchesKept batches are kept, at most
// kBytesKept of records all together: once a batch has renamed something,
// the oldest go first, except those that a running window still holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/UndoFolder.h"
#include "rename/UndoRecord.h"
#include "text/PathRule.h"

namespace batch {

class UndoHistory {
 public:
  static constexpr std::size_t kBatchesKept = 20;
  static constexpr std::uint64_t kBytesKept = 200ull << 20;

  // `folder`: none, the records stay on the heap. `paths` tells the folder
  // of a batch's paths.
  explicit UndoHistory(UndoFolder* folder = nullptr, PathRule paths = kPosixPaths)
      : folder_(folder), paths_(paths) {}

  // The record for a new batch, which the batch begins: in the folder where
  // it can be made, else on the heap.
  UndoRecord& Begin();
  // The batch begun is over: kept when it renamed something, and then the
  // oldest records beyond the bound go.
  void Finish();
  // True when the records are meant for the folder, so that a batch not
  // whole there should say so.
  bool RecordsMeantForDisk() const { return folder_ != nullptr; }

  // What the next undo would take back, claiming nothing; none when nothing
  // is left.
  std::optional<BatchSummary> Look();
  // The batch that the undo takes back now, held by this window until Done;
  // null when none is left.
  struct Taken {
    UndoRecord* record = nullptr;
    bool own = false;  // this window's own batch
  };
  Taken Take();
  // The batch from Take has been taken back as far as it went, or not at
  // all: a spent record goes, and an ended window's is let go.
  void Done();

 private:
  struct Own {
    UndoRecord record;
    std::string name;  // in the folder; empty on the heap
  };

  void KeepBound();
  std::string NewName(UndoFolder::Lock& lock);

  UndoFolder* folder_;
  PathRule paths_;
  std::vector<Own> own_;               // oldest first
  std::optional<UndoRecord> claimed_;  // an ended window's batch, being taken back
};

}  // namespace batch
