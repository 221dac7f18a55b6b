// SPDX-License-Identifier: MIT
#pragma once
// How legible rendered text is: the contrast between the text and the
// background of an area of pixels.

#include <span>

#include "shell/window/WindowDescription.h"

namespace batch::testing {

// The background is the colour of most pixels; the text the pixel that
// stands out most from it. 1 for an area of one colour.
double TextContrast(std::span<const Colour> pixels);

}  // namespace batch::testing
