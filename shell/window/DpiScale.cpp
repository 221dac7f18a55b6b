// SPDX-License-Identifier: MIT
#include "shell/window/DpiScale.h"

namespace batch {

std::int32_t ScaleForDpi(std::int32_t pixels, std::int32_t dpi) {
  // The product is taken in 64 bits so that a large figure times the DPI cannot overflow.
  const std::int64_t scaled = std::int64_t{pixels} * dpi;
  const std::int64_t half = kDesignDpi / 2;
  // Adding or subtracting half before the division truncates rounds halves away from zero: 1 pixel
  // at 144 DPI is 1.5 and becomes 2, and -1 becomes -2.
  return static_cast<std::int32_t>(scaled >= 0 ? (scaled + half) / kDesignDpi
                                               : (scaled - half) / kDesignDpi);
}

Rect ScaleForDpi(const Rect& place, std::int32_t dpi) {
  const std::int32_t left = ScaleForDpi(place.left, dpi), top = ScaleForDpi(place.top, dpi);
  // At 144 DPI, left 1 and width 1 give left 2 and right edge 3, so width 1. A neighbour at left 2
  // also starts at 3, so the two still meet.
  return {left, top, ScaleForDpi(place.left + place.width, dpi) - left,
          ScaleForDpi(place.top + place.height, dpi) - top};
}

FontSpec ScaleForDpi(FontSpec font, std::int32_t dpi) {
  font.height = ScaleForDpi(font.height, dpi);
  return font;
}

}  // namespace batch
