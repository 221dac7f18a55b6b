// SPDX-License-Identifier: MIT
#pragma once
// The window's undo: the batches it can take back, and whether Ctrl+Z takes
// the next one back or is the suffix box's own undo of typing.
//
// The batches stand beneath the typing. After each batch or undo the box's
// own undo starts afresh, and while the box holds what it held then, Ctrl+Z
// is the window's: it takes back one batch a press, newest first, and does
// nothing once none is left. Once the user has typed something else, Ctrl+Z
// is the box's again, until its undo brings that text back; the next Ctrl+Z
// then takes a batch back. There is no redo.

#include "rename/UndoHistory.h"
#include "shell/window/Component.h"
#include "text/PathRule.h"
#include "text/Text.h"

namespace batch {

class BatchUndo {
 public:
  // `folder`: none, the batches are kept on the heap. `paths` tells the
  // folder of a batch's paths.
  explicit BatchUndo(UndoFolder* folder = nullptr, PathRule paths = kPosixPaths) : history_(folder, paths) {}

  UndoHistory& History() { return history_; }
  // The box holds this text as a batch or an undo ends; the window starts
  // with it too.
  void BoxSettled(TextRef boxText) { settled_ = CopyText(boxText); }
  // `boxText`: what the suffix box holds now; `busy`: a drop or an undo is
  // queued or running. The menu item names the batch it would take back;
  // looking claims nothing.
  CommandState State(TextRef boxText, bool busy);

 private:
  UndoHistory history_;
  Text settled_;
};

}  // namespace batch
