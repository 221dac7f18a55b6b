// SPDX-License-Identifier: MIT
// The window's 96-DPI figures on scaled screens.

#include <gtest/gtest.h>

#include "shell/window/DpiScale.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

// Each case is pixels times dpi over 96, rounded to the nearest pixel with halves away from zero:
// 379 at 120 is 473.75 and gives 474, 121 at 144 is 181.5 and gives 182, -11 at 144 is -16.5 and
// gives -17.
TEST(DpiScale, ScalesToTheNearestPixelHalvesAwayFromZero) {
  const struct {
    std::int32_t pixels, dpi, scaled;
  } cases[] = {
      {379, 96, 379}, {121, 96, 121}, {-16, 96, -16},  // nothing moves at 96
      {379, 120, 474},                                   // 473.75
      {379, 144, 569}, {121, 144, 182},                  // 568.5 and 181.5: up
      {-16, 144, -24}, {-11, 144, -17},                  // -16.5: away from zero
      {379, 192, 758}, {1, 168, 2}, {1, 120, 1},         // 1.75 and 1.25
      {0, 192, 0}, {-3, 72, -2},                         // -2.25
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " at " << c.dpi);
    EXPECT_EQ(ScaleForDpi(c.pixels, c.dpi), c.scaled);
  }
}

// At 120, 144 and 192 DPI every figure grows by 1.25, 1.5 and 2: the hint's width 376 becomes 470,
// 564 and 752, and the font height -16 becomes -20, -24 and -32, while the weight is left
// unchanged.
TEST(DpiScale, ScalesTheMainWindowsControlsAndFonts) {
  const WindowDescription main = MainWindowDescription();
  const struct {
    std::int32_t dpi;
    Rect suffixLabel, suffixBox, hint;
    std::int32_t fontHeight;
  } cases[] = {
      {96, {8, 16, 80, 32}, {96, 16, 192, 32}, {0, 64, 376, 16}, -16},
      {120, {10, 20, 100, 40}, {120, 20, 240, 40}, {0, 80, 470, 20}, -20},
      {144, {12, 24, 120, 48}, {144, 24, 288, 48}, {0, 96, 564, 24}, -24},
      {192, {16, 32, 160, 64}, {192, 32, 384, 64}, {0, 128, 752, 32}, -32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(ScaleForDpi(main.Find(kSuffixLabelId)->place, c.dpi), c.suffixLabel);
    EXPECT_EQ(ScaleForDpi(main.Find(kSuffixBoxId)->place, c.dpi), c.suffixBox);
    EXPECT_EQ(ScaleForDpi(main.Find(kHintLabelId)->place, c.dpi), c.hint);
    const auto& label = std::get<LabelSettings>(main.Find(kHintLabelId)->settings);
    const FontSpec font = ScaleForDpi(label.font, c.dpi);
    EXPECT_EQ(font.height, c.fontHeight);
    EXPECT_EQ(font.weight, label.font.weight);
  }
}

TEST(DpiScale, ControlsSideBySideStaySideBySide) {
  // Scaled by their widths, 1.5 would round up twice and the two overlap.
  const Rect left{1, 0, 1, 1}, right{2, 0, 1, 1};
  for (std::int32_t dpi : {96, 110, 120, 144, 168, 192}) {
    SCOPED_TRACE(dpi);
    const Rect a = ScaleForDpi(left, dpi), b = ScaleForDpi(right, dpi);
    // The left rectangle's right end must land exactly on the right one's left edge. At 144,
    // rounding left 1 and width 1 separately would give 2 and 2, ending at 4, while the right left
    // edge 2 becomes 3.
    EXPECT_EQ(a.left + a.width, b.left);
  }
}

}  // namespace
}  // namespace batch
