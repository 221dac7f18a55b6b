// SPDX-License-Identifier: MIT
#pragma once
// Which batches a Ctrl+Z takes back, and which records are kept.
//
// Each batch that renamed something is kept, newest last. A window takes back
// its own batches first, newest first; when none of its own are left, those
// of windows that have ended, newest first, so that a batch outlives the
// window that made it. Records live in the folder where it can be written,
// and otherwise on the heap until the window closes. Only the newest
// kBatchesKept batches are kept, at most kBytesKept of records all together:
// the oldest go first, except those that a running window still holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/UndoFolder.h"
#include "rename/UndoRecord.h"

namespace batch {

class UndoHistory {
 public:
  static constexpr std::size_t kBatchesKept = 20;
  static constexpr std::uint64_t kBytesKept = 200ull << 20;

  // `folder`: none, the records stay on the heap.
  explicit UndoHistory(UndoFolder* folder = nullptr) : folder_(folder) {}

  // The record for a new batch, which the batch begins: in the folder where
  // it can be made, else on the heap. Older records beyond the bound go.
  UndoRecord& Begin();
  // The batch begun is over: kept when it renamed something.
  void Finish();
  // True while no batch kept only on the heap has been kept yet, though the
  // records were meant for the folder: such a batch should say so, once.
  bool MemoryNoteDue() const { return folder_ != nullptr && !memoryNoteShown_; }

  // The batch that the next undo takes back, held by this window from now
  // on; null when none is left.
  UndoRecord* Next();
  // The batch from Next has been taken back as far as it went.
  void Done();

 private:
  struct Own {
    UndoRecord record;
    std::string name;  // in the folder; empty on the heap
  };

  void MakeRoom();
  std::string NewName();

  UndoFolder* folder_;
  std::vector<Own> own_;                // oldest first
  std::optional<UndoRecord> claimed_;   // an ended window's batch, being taken back
  std::uint64_t lastStamp_ = 0;
  bool memoryNoteShown_ = false;
};

}  // namespace batch
