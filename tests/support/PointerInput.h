// SPDX-License-Identifier: MIT
#pragma once
// The mouse as a user moves it under Wine: by the X server's own pointer
// (xdotool), which Wine takes as real input.

#include <windows.h>

#include <optional>

namespace batch::testing {

// A click of the left button at a point of the screen.
void ClickAt(POINT at);
// The left button pressed at one point, the pointer moved to another, and
// the button let go there.
void DragPointer(POINT from, POINT to);
// The middle of a window's close button, found as the frame itself finds
// it; nothing when the window has none.
std::optional<POINT> CloseButtonOf(HWND window);

}  // namespace batch::testing
