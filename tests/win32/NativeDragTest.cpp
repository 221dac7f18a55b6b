// SPDX-License-Identifier: MIT
// A drag from a native X11 program onto the Windows tool under Wine, as from
// a Linux file manager: the source's drag ends as soon as the list is read,
// and the completion box that follows takes a real click of the mouse on its
// OK button. The source is xdnd-drag, started as a Linux process; the
// virtual desktop lies at the X display's origin, so screen points are
// points on the display.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/DragOntoTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnixCommand.h"
#include "tests/support/Wait.h"

namespace batch {
namespace {

using namespace std::chrono_literals;
using testing::CommandEnd;
using testing::kNoticeCaption;
using testing::RunningTool;
using testing::TempFolder;
using testing::UnixCommand;
using testing::UnixPathArgument;
using ::testing::HasSubstr;

// The drag's own limit for each answer; the test waits a little longer.
constexpr const char* kDragLimit = "20";
constexpr auto kDragPatience = 30s;

std::optional<CommandEnd> Click(POINT at) {
  return UnixCommand("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1")
      .Wait(kDragPatience);
}

POINT CentreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Under the virtual desktop the X display has two XDND windows at the
// point: the desktop's, which passes the drop on to the program, and the
// program's own, where Wine calls the drop target inside its handling of
// the drop. Sources differ in which one they take.
struct Route {
  const char* name;
  const char* option;
};

TEST(NativeDrag, EndsBeforeTheBoxWhichClosesOnAClick) {
  const Route routes[] = {{"to the desktop's window", ""}, {"to the program's own window", " --innermost"}};
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    TempFolder folder;
    folder.Lay({"a.txt=A", "b.txt=B"});
    RunningTool tool(testing::WinePath(BATCH_SUFFIX_EXE));
    tool.TypeIntoEditBox("png");

    const POINT over = tool.ClientPoint(340, 40);
    UnixCommand drag(UnixPathArgument(testing::WinePath(XDND_DRAG)) + " --timeout " + kDragLimit + " --at " +
                     std::to_string(over.x) + "," + std::to_string(over.y) + route.option + " " +
                     UnixPathArgument(folder.Path("a.txt")) + " " + UnixPathArgument(folder.Path("b.txt")));
    ASSERT_EQ(tool.WaitForBox(kNoticeCaption), std::optional<std::string>("改名完毕！"));
    const std::optional<CommandEnd> dragEnd = drag.Wait(kDragPatience);
    ASSERT_TRUE(dragEnd) << "the source's drag never ended";
    std::printf("the source, %s, saw:\n%s", route.name, dragEnd->output.c_str());
    EXPECT_EQ(dragEnd->exitCode, 0);
    // Taken in, then answered "not taken" as the tool answers every drop,
    // while the box still waits for its user.
    EXPECT_THAT(dragEnd->output, HasSubstr("status accepted"));
    EXPECT_THAT(dragEnd->output, HasSubstr("finished refused"));
    ASSERT_TRUE(tool.BoxShown(kNoticeCaption));

    HWND box = FindWindowA("#32770", kNoticeCaption);
    const std::optional<CommandEnd> click = Click(CentreOf(GetDlgItem(box, IDOK)));
    ASSERT_TRUE(click && click->exitCode == 0) << (click ? click->output : "xdotool never ended");
    EXPECT_TRUE(testing::WaitUntil([&] { return !tool.BoxShown(kNoticeCaption); })) << "the click was not taken";
    EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.png=A", "b.png=B"}));
    EXPECT_EQ(tool.Close(), std::optional<DWORD>(0));
  }
}

}  // namespace
}  // namespace batch
