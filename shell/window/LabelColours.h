// SPDX-License-Identifier: MIT
#pragma once
// The colours a label is really drawn in. The description gives black text
// on the 3-D face, but a system colour scheme can make that face black, and
// a high-contrast scheme asks every program to draw in its colours.

#include "shell/window/WindowDescription.h"

namespace batch {

// What the system says about label colours; colours as RGB.
struct SystemLabelLook {
  bool highContrast = false;
  Colour face, buttonText;
};

struct LabelPaint {
  Colour text, background;
  friend bool operator==(const LabelPaint&, const LabelPaint&) = default;
};

// The least contrast at which text counts as legible.
inline constexpr double kLegibleContrast = 4.5;

// The contrast ratio of two RGB colours, from 1 to 21, as the web's
// accessibility guidelines define it.
double ContrastRatio(Colour a, Colour b);

// With high contrast on: the system's button text on its face. Otherwise the
// described colours (`text` and `background`, as RGB), except that text which
// would not be legible on that background gives way to the system's button
// text where that reads better.
LabelPaint LabelPaintOf(Colour text, Colour background, const SystemLabelLook& system);

}  // namespace batch
