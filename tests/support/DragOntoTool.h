// SPDX-License-Identifier: MIT
#pragma once
// A drag onto the running tool, as another program makes it: the data is
// dragged from a thread of its own, while the calling thread answers the
// completion box the way a user does.

#include <optional>
#include <string>

#include "tests/support/OleDragSource.h"
#include "tests/support/RunningTool.h"

namespace batch::testing {

inline constexpr const char* kNoticeCaption = "信息：";

struct Keys {
  bool control = false, shift = false;
};

struct DropSeen {
  DragOutcome drag;
  std::optional<std::string> notice;  // the completion box's text, if one came
  // Whether the source's drag had returned before anyone answered the box.
  bool answeredWithBoxUnanswered = false;
};

// Drags `data` (whose reference it takes) over the tool's window and drops it.
DropSeen DragOnto(const RunningTool& tool, IDataObject* data, DWORD allowed, Keys keys = {});

}  // namespace batch::testing
