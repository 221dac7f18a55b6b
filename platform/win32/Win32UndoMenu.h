// SPDX-License-Identifier: MIT
#pragma once
// The window's undo as an item of its system menu, where a user looks for
// what a window can do: "撤销上次改名(&Z)", with Ctrl+Z beside it.

#include <windows.h>

#include "shell/window/Component.h"

namespace batch {

// The item's command, as WM_SYSCOMMAND brings it (its low four bits are
// the system's own).
inline constexpr UINT kUndoBatchCommand = 0x0110;

bool IsUndoBatchCommand(WPARAM command);
// `label`: the item's text in the program's own words.
void AddUndoBatchItem(HWND window, const char* label);
// The item in the system menu about to open: greyed out, or not, and
// naming the batch it takes back where `state` has a label of its own, else
// `label`.
void ShowUndoBatchItem(HMENU systemMenu, const CommandState& state, const char* label);

}  // namespace batch
