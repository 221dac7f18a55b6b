// SPDX-License-Identifier: MIT
// The cause named when no window-system platform could be opened.

#include <gtest/gtest.h>

#include <vector>

#include "shell/process/StartFailure.h"

namespace batch {
namespace {

using enum DisplayState;
using enum StartFailureKind;

// The second field of PlatformFacts marks whether the platform's plugin is there. A missing plugin
// is named whatever the display's state, and only Wayland brings a package name.
TEST(StartFailure, NamesTheCauseOnTheFurthestPath) {
  const struct {
    const char* what;
    std::vector<PlatformFacts> tried;
    StartFailure expected;
  } cases[] = {
      {"nothing tried", {}, {NoDisplay, "", "", ""}},
      {"X11 with no DISPLAY", {{"xcb", true, NotNamed, ""}}, {NoDisplay, "", "", ""}},
      {"Wayland asked for, plugin missing, display there",
       {{"wayland", false, Answering, "wayland-0"}},
       {PluginMissing, "wayland", "", "qt6-wayland"}},
      {"Wayland asked for, plugin missing, no display either",
       {{"wayland", false, NotAnswering, "wayland-0"}},
       {PluginMissing, "wayland", "", "qt6-wayland"}},
      {"a plugin no package here brings", {{"cocoa", false, NotNeeded, ""}}, {PluginMissing, "cocoa", "", ""}},
      {"the named X display is not there", {{"xcb", true, NotAnswering, ":42"}}, {DisplayAbsent, "xcb", ":42", ""}},
      {"the named X display refuses", {{"xcb", true, Answering, ":0"}}, {DisplayRefused, "xcb", ":0", ""}},
      // Qt's own choice in a Wayland session: Wayland, then X11.
      {"Wayland session without the plugin and without XWayland",
       {{"wayland", false, Answering, "wayland-0"}, {"xcb", true, NotNamed, ""}},
       {PluginMissing, "wayland", "", "qt6-wayland"}},
      {"Wayland gone, XWayland refuses",
       {{"wayland", true, NotAnswering, "wayland-1"}, {"xcb", true, Answering, ":1"}},
       {DisplayRefused, "xcb", ":1", ""}},
      {"neither answers: the first one is named",
       {{"wayland", true, NotAnswering, "wayland-1"}, {"xcb", true, NotAnswering, ":1"}},
       {DisplayAbsent, "wayland", "wayland-1", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StartFailure cause = DiagnoseStartFailure(c.tried);
    EXPECT_EQ(cause.kind, c.expected.kind);
    EXPECT_EQ(cause.platform, c.expected.platform);
    EXPECT_EQ(cause.address, c.expected.address);
    EXPECT_EQ(cause.package, c.expected.package);
  }
}

}  // namespace
}  // namespace batch
