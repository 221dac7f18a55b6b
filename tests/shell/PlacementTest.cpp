// SPDX-License-Identifier: MIT
// Where the main window starts on screens of several sizes.

#include <gtest/gtest.h>

#include "tool/MainWindow.h"
#include "shell/window/Placement.h"

namespace batch {
namespace {

TEST(Placement, CentresTheMainWindowRoundingTowardZero) {
  const WindowDescription main = MainWindowDescription();
  const struct {
    std::int32_t width, height;
    Point origin;
  } screens[] = {
      {1024, 768, {322, 323}},
      {1920, 1080, {770, 479}},
      {380, 122, {0, 0}},
      {300, 100, {-39, -10}},  // narrower than the window: -39.5 and -10.5
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    EXPECT_EQ(StartOrigin(main, screen.width, screen.height), screen.origin);
  }
}

TEST(Placement, CentresTheWindowAtItsSizeOnAScaledScreen) {
  const WindowDescription main = MainWindowDescription();
  // 379 x 121 becomes 569 x 182 at 144 DPI and 758 x 242 at 192.
  EXPECT_EQ(StartOrigin(main, 1024, 768, 96), (Point{322, 323}));
  EXPECT_EQ(StartOrigin(main, 1024, 768, 144), (Point{227, 293}));
  EXPECT_EQ(StartOrigin(main, 1024, 768, 192), (Point{133, 263}));
}

TEST(Placement, AStoredPlaceIsKept) {
  WindowDescription window = MainWindowDescription();
  window.entries[0].place.left = -5;
  window.entries[0].place.top = 7;
  std::get<WindowSettings>(window.entries[0].settings).placement = StartPlacement::AsStored;
  EXPECT_EQ(StartOrigin(window, 1024, 768), (Point{-5, 7}));
  EXPECT_EQ(StartOrigin(window, 1024, 768, 144), (Point{-5, 7}));
}

TEST(Placement, ABoxStandsCentredOverItsWindowWithinTheWorkArea) {
  const Rect box{0, 0, 200, 100};
  const Rect screen{0, 0, 1024, 738};  // a task bar of 30 below
  const struct {
    const char* where;
    Rect window;
    Point origin;
  } cases[] = {
      {"centred", {322, 323, 379, 121}, {411, 333}},
      {"off the left and top edges", {-300, -50, 379, 121}, {0, 0}},
      {"off the right edge", {900, 323, 379, 121}, {824, 333}},
      {"over the task bar", {322, 700, 379, 121}, {411, 638}},
      {"a window smaller than the box", {500, 400, 20, 10}, {410, 355}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(CentredOver(box, c.window, screen), c.origin);
  }
  // Larger than the screen: its top left corner, caption bar and all, stays on it.
  EXPECT_EQ(CentredOver({0, 0, 1200, 900}, {322, 323, 379, 121}, screen), (Point{0, 0}));
  EXPECT_EQ(CentredOver(box, {1300, 400, 379, 121}, {1024, 0, 1280, 1024}), (Point{1389, 410}));
}

}  // namespace
}  // namespace batch
