// SPDX-License-Identifier: MIT
#pragma once
// The window's one undo: the record of the last drop or paste, and whether
// Ctrl+Z takes that batch back or is the suffix box's own undo of typing.
//
// The batch stands beneath the typing. While the box holds the suffix that
// the batch read, the batch (or its undo) is the latest thing done, and
// Ctrl+Z is the window's: it takes the batch back once, and afterwards does
// nothing. Once the user has typed something else, Ctrl+Z is the box's
// again, until its undo brings back the batch's suffix; the next Ctrl+Z then
// takes the batch back. There is no redo.

#include "rename/UndoRecord.h"
#include "shell/window/Component.h"
#include "text/Text.h"

namespace batch {

class BatchUndo {
 public:
  UndoRecord& Record() { return record_; }
  // `boxText`: what the suffix box holds now; `busy`: a drop or an undo is
  // queued or running.
  CommandState State(TextRef boxText, bool busy) const {
    return {.enabled = record_.Count() > 0 && !busy,
            .claimsKey = record_.Begun() && boxText.View() == record_.Suffix().View()};
  }

 private:
  UndoRecord record_;
};

}  // namespace batch
