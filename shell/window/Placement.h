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

}  // namespace batch
