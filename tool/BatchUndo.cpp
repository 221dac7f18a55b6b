// SPDX-License-Identifier: MIT
#include "tool/BatchUndo.h"

#include "tool/UndoTexts.h"

namespace batch {

// claimsKey is worked out even while busy, because Ctrl+Z belongs to the window whenever the box
// still holds the settled text.
CommandState BatchUndo::State(TextRef boxText, bool busy) {
  CommandState state{.claimsKey = boxText.View() == settled_.View()};
  if (busy) return state;
  if (const std::optional<BatchSummary> next = history_.Look()) {
    state.enabled = true;
    state.label = UndoItemLabel(*next);
  }
  return state;
}

}  // namespace batch
