// SPDX-License-Identifier: MIT
#pragma once
// The menu of an edit box of the window: the system's own would offer only
// its usual items, so the window shows one of its own with those items, in
// the tool's words and with their access keys, and the window's commands
// on the box's text: the recent suffixes and their clearing.

#include <windows.h>

#include "shell/window/Component.h"

namespace batch {

// `at`: where the mouse was clicked, in screen coordinates, or -1 for the
// menu key, which shows the menu over the box.
void ShowEditMenu(HWND box, LPARAM at, WindowObserver& observer, ComponentId window);

}  // namespace batch
