// SPDX-License-Identifier: MIT
#pragma once
// What the desktop shows, read back from the screen under Wine.

#include <windows.h>

#include <vector>

#include "shell/window/WindowDescription.h"

namespace batch::testing {

// The pixels of a screen area, row by row, as RGB colours.
std::vector<Colour> ScreenPixels(const RECT& area);

}  // namespace batch::testing
