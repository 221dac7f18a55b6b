// SPDX-License-Identifier: MIT
#pragma once
// The window's design figures are pixels of a 96-DPI screen. On a scaled
// screen each is multiplied by the screen's DPI / 96 and rounded to the
// nearest pixel, halves away from zero, the one rounding used for every
// figure. A rectangle is scaled by its edges, so controls that meet or stay
// apart at 96 DPI still do at any scale.

#include <cstdint>

#include "shell/window/WindowDescription.h"

namespace batch {

inline constexpr std::int32_t kDesignDpi = 96;

std::int32_t ScaleForDpi(std::int32_t pixels, std::int32_t dpi);
Rect ScaleForDpi(const Rect& place, std::int32_t dpi);
// The font with its height scaled; everything else is kept.
FontSpec ScaleForDpi(FontSpec font, std::int32_t dpi);

}  // namespace batch
