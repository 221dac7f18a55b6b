// SPDX-License-Identifier: MIT
// The colours labels are drawn in under the system's colour schemes.

#include <gtest/gtest.h>

#include "shell/window/LabelColours.h"

namespace batch {
namespace {

// The fixed colours used below, beside the library's black and white; the grey serves as an
// ordinary button face and the dark grey as a face dark enough that black text would be hard to
// read.
constexpr Colour kGrey = Colour::FromRgb(240, 240, 240);
constexpr Colour kYellow = Colour::FromRgb(255, 255, 0);
constexpr Colour kDarkGrey = Colour::FromRgb(64, 64, 64);

TEST(LabelColours, ContrastRatiosOfKnownPairs) {
  // Black against white gives the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and the order of
  // the two colours does not change it.
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
  // A colour against itself gives a ratio of exactly 1.
  EXPECT_DOUBLE_EQ(ContrastRatio(kGrey, kGrey), 1.0);
  EXPECT_NEAR(ContrastRatio(Colour::FromRgb(118, 118, 118), kWhite), 4.54, 0.01);
}

// In every case, the expected paint is the system look's last colour as text over its middle
// colour as background. The label's own described text and background never show through unless
// they happen to match these.
TEST(LabelColours, BlackOnTheFaceUnlessTheSchemeAsksOrTheFaceIsDark) {
  const struct {
    const char* scheme;
    Colour text, background;
    SystemLabelLook system;
    LabelPaint drawn;
  } cases[] = {
      {"standard", kBlack, kGrey, {false, kGrey, kBlack}, {kBlack, kGrey}},
      {"high contrast black", kBlack, kBlack, {true, kBlack, kWhite}, {kWhite, kBlack}},
      {"high contrast white", kBlack, kWhite, {true, kWhite, kBlack}, {kBlack, kWhite}},
      {"high contrast, fixed background", kBlack, kGrey, {true, kBlack, kYellow}, {kYellow, kBlack}},
      {"dark face, high contrast not reported", kBlack, kBlack, {false, kBlack, kYellow}, {kYellow, kBlack}},
      {"dark grey face, dark button text", kBlack, kDarkGrey, {false, kDarkGrey, kBlack}, {kBlack, kDarkGrey}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    // SCOPED_TRACE names the failing scheme, because every case shares this one assertion.
    EXPECT_EQ(LabelPaintOf(c.text, c.background, c.system), c.drawn);
  }
}

}  // namespace
}  // namespace batch
