// SPDX-License-Identifier: MIT
#pragma once
// Where a window starts: its stored place, or centred on the screen. Each
// half is rounded toward zero, so on a screen narrower than the window the
// left edge is negative and the window is placed there all the same. The
// window's size is scaled to the screen's DPI before it is centred; a stored
// place is a point on the screen, and is kept as it is.

#include <cstdint>

#include "shell/window/DpiScale.h"
#include "shell/window/WindowDescription.h"

namespace batch {

struct Point {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

Point StartOrigin(const WindowDescription& window, std::int32_t screenWidth, std::int32_t screenHeight,
                  std::int32_t dpi = kDesignDpi);

// Where a window of `size` (width and height) stands centred over the window
// `over`, moved as little as it takes to lie wholly within `area` (the work
// area of the screen). Wider or taller than the area, it starts at its top
// left, so that its caption bar stays reachable.
Point CentredOver(const Rect& size, const Rect& over, const Rect& area);

}  // namespace batch
