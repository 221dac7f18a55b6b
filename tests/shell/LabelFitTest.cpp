// SPDX-License-Identifier: MIT
// A label that breaks its lines grows by the lines its caption needs beyond
// the first, and its window by as much; its lines break where the window's
// client area ends.

#include "shell/window/LabelFit.h"

#include <gtest/gtest.h>

namespace batch {
namespace {

// Lines of 20 pixels, each holding 100 pixels of a caption this wide.
std::function<std::int32_t(std::int32_t)> CaptionOf(std::int32_t pixels) {
  return [pixels](std::int32_t width) { return 20 * ((pixels + width - 1) / width); };
}

TEST(LabelFit, TheLabelAndItsWindowGrowByTheFurtherLinesOfTheCaption) {
  const struct {
    const char* what;
    std::int32_t labelHeight, clientWidth, caption;
    LabelFit fit;
  } cases[] = {
      {"one line", 20, 400, 300, {376, 20, 125}},
      {"two lines", 20, 400, 700, {376, 40, 145}},
      {"broken where the client area ends", 20, 373, 374, {373, 40, 145}},
      // Described lower than a line of the platform's font: one line is
      // still at home there, and only the second adds.
      {"one line, lower than a line", 16, 400, 300, {376, 16, 125}},
      {"two lines, lower than a line", 16, 400, 700, {376, 36, 145}},
      // Described for two lines: the third adds.
      {"two lines in a label for two", 40, 400, 700, {376, 40, 125}},
      {"three lines in a label for two", 40, 400, 1000, {376, 60, 145}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LabelFit fit = FitLabel({0, 64, 376, c.labelHeight}, 125, c.clientWidth, CaptionOf(c.caption));
    EXPECT_EQ(fit.lineWidth, c.fit.lineWidth);
    EXPECT_EQ(fit.labelHeight, c.fit.labelHeight);
    EXPECT_EQ(fit.windowHeight, c.fit.windowHeight);
  }
}

}  // namespace
}  // namespace batch
