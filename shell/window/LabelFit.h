// SPDX-License-Identifier: MIT
#pragma once
// A label whose lines break at its width may be given a caption longer
// than its described height holds, one line at least (the hint line with a
// count of a million takes two lines). It then grows downwards by the
// further lines, and its window grows by as much, so that the margin under
// it stays; with a short caption again both are their described size. The
// lines break where the window's client area ends, if that comes before the
// label's own right edge, so that no character is cut off there.

#include <cstdint>
#include <functional>

#include "shell/window/WindowDescription.h"

namespace batch {

struct LabelFit {
  std::int32_t lineWidth;     // where the caption's lines break
  std::int32_t labelHeight;
  std::int32_t windowHeight;  // measured as the `windowHeight` given
};

// `place`: the label's described place and `windowHeight` its window's
// described height, both at the screen's scale; `clientWidth`: the window's
// client area now; `textHeight(width)`: how high the caption stands when
// its lines break at `width`.
LabelFit FitLabel(const Rect& place, std::int32_t windowHeight, std::int32_t clientWidth,
                  const std::function<std::int32_t(std::int32_t width)>& textHeight);

}  // namespace batch
