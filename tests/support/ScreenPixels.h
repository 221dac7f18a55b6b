// SPDX-License-Identifier: MIT
#pragma once
// What the desktop shows, read back from the screen under Wine.

#include <windows.h>

#include <vector>

#include "shell/window/WindowDescription.h"

namespace batch::testing {

// The pixels of a screen area, row by row, as RGB colours.
std::vector<Colour> ScreenPixels(const RECT& area);

// The contrast of the text that a screen area shows, once it shows any (it is
// no longer of one colour: a control shown is not yet painted); 1 when none
// shows within the patience.
double ShownTextContrast(const RECT& area);

}  // namespace batch::testing
