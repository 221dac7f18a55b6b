// SPDX-License-Identifier: MIT
#pragma once
// What the box after an undo says: how many entries went back, which can
// never go back, and which stay to be tried again.

#include <cstdint>

#include "rename/CompletionText.h"

namespace batch {

inline constexpr const char* kUndoDone = "撤销完毕！";

struct UndoOutcome {
  std::int64_t back = 0;  // entries at their old names again
  FailureList dropped;    // entries that can never go back: out of the record
  FailureList kept;       // entries refused for now: still in the record
  // The batch had entries left for later, and none of them went back now.
  bool retryInVain = false;
};

// In lines ended by CR LF: "撤销完毕！已改回原名 N 个。"; for the dropped,
// "M 个未能撤销，已不再记录：" and their list; for the kept,
// "K 个暂时未能撤销，仍留在记录中，再按 Ctrl+Z 可再试：" and their list; and
// for a retry in vain, the question whether to give them up.
CompletionMessage UndoCompletionText(const UndoOutcome& outcome);

}  // namespace batch
