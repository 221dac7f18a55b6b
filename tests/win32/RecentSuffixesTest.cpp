// SPDX-License-Identifier: MIT
// The recent suffixes of the Windows program under Wine, with keys typed
// through the input queue: two batches in two windows that end leave a
// third whose box starts empty, where Up brings the newest suffix, Up again
// the one before and Down the newer ones back, the caret at the end, and
// Ctrl+Z after an Up gives the box back. The box's own menu, opened by the
// menu key, offers them with the empty suffix among them, puts the chosen
// one in the box, and clears them for every later window.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/DragOntoTool.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch {
namespace {

using testing::kNoticeCaption;
using testing::PressKeys;
using testing::RunningTool;
using testing::TempFolder;
using testing::WaitUntil;

// What the box holds and where its caret stands, as "TEXT|CARET".
std::string BoxAndCaret(const RunningTool& tool) {
  const auto selection = static_cast<DWORD>(SendMessageW(tool.Control("Edit"), EM_GETSEL, 0, 0));
  return tool.EditBoxText() + "|" + std::to_string(LOWORD(selection)) + (LOWORD(selection) == HIWORD(selection) ? "" : "+");
}

void Press(const RunningTool& tool, WORD key) { PressKeys(tool, {{key, true}, {key, false}}); }

// The menus open now: Wine's and Windows' popup menus are of this class.
int MenusShown() {
  int shown = 0;
  for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu != nullptr;
       menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
    shown += IsWindowVisible(menu) ? 1 : 0;
  }
  return shown;
}

// The keys go to the menu open in front, not through the suffix box.
void PressInMenu(WORD key) { testing::PressOnForeground({{key, true}, {key, false}}); }

class RecentSuffixes : public ::testing::Test {
 protected:
  std::unique_ptr<RunningTool> Start(const std::string& arguments = {}) const {
    return std::make_unique<RunningTool>(testing::WinePath(BATCH_SUFFIX_EXE),
                                         testing::StartOptions{.arguments = arguments, .stateFolder = state_.Root()});
  }
  // A window started with the suffix and one file, which it renames at
  // once, and then ended with Esc.
  void BatchInAWindowOfItsOwn(const std::string& suffix, const std::string& name) const {
    files_.MakeFile(name, "x");
    auto tool = Start("--suffix=" + suffix + " \"" + files_.Path(name) + "\"");
    ASSERT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>("改名完毕！"));
    tool->DismissBox(kNoticeCaption);
    ASSERT_TRUE(WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); })) << "the box stays up";
    Press(*tool, VK_ESCAPE);
    ASSERT_EQ(tool->WaitForExit(), std::optional<DWORD>(0));
  }

  TempFolder state_, files_;
};

TEST_F(RecentSuffixes, UpAndDownInAThirdWindowBringBackTheSuffixesOfTwoThatEnded) {
  BatchInAWindowOfItsOwn("jpg", "first.txt");
  BatchInAWindowOfItsOwn("png", "second.txt");
  auto tool = Start();
  EXPECT_EQ(BoxAndCaret(*tool), "|0");
  const struct {
    WORD key;
    const char* after;
  } steps[] = {
      {VK_UP, "png|3"}, {VK_UP, "jpg|3"}, {VK_UP, "jpg|3"},  // the oldest: nothing further
      {VK_DOWN, "png|3"}, {VK_DOWN, "|0"},                   // past the newest: as typed
  };
  for (const auto& step : steps) {
    Press(*tool, step.key);
    EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == step.after; }))
        << BoxAndCaret(*tool) << " after " << (step.key == VK_UP ? "Up" : "Down") << ", not " << step.after;
  }
  // Ctrl+Z after an Up is the box's undo: the batches stay.
  Press(*tool, VK_UP);
  ASSERT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "png|3"; })) << BoxAndCaret(*tool);
  testing::PressCtrlAnd(*tool, 'Z');
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "|0"; })) << BoxAndCaret(*tool);
  EXPECT_FALSE(tool->BoxShown(kNoticeCaption));
  EXPECT_TRUE(files_.Exists("first.jpg") && files_.Exists("second.png"));
}

TEST_F(RecentSuffixes, TheBoxsMenuOffersThemAndClearsThemForLaterWindows) {
  BatchInAWindowOfItsOwn("jpg", "first.txt");
  BatchInAWindowOfItsOwn("", "second.txt");  // the suffixes taken off
  auto tool = Start();
  tool->TypeIntoEditBox("ab");
  Press(*tool, VK_APPS);
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 1; })) << "no menu for the menu key";
  PressInMenu('S');
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 2; })) << "the recent suffixes' submenu did not open";
  PressInMenu('1');  // the empty suffix, (无后缀)
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "|0" && MenusShown() == 0; })) << BoxAndCaret(*tool);
  Press(*tool, VK_APPS);
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 1; })) << "no menu for the menu key";
  PressInMenu('S');
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 2; }));
  PressInMenu('2');
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "jpg|3" && MenusShown() == 0; })) << BoxAndCaret(*tool);

  // The box's usual items are there too.
  Press(*tool, VK_APPS);
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 1; }));
  PressInMenu('A');
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "jpg|0+" && MenusShown() == 0; })) << BoxAndCaret(*tool);

  Press(*tool, VK_APPS);
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 1; }));
  PressInMenu('L');
  ASSERT_TRUE(WaitUntil([] { return MenusShown() == 0; }));
  Press(*tool, VK_END);
  Press(*tool, VK_UP);
  Press(*tool, 'Q');
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*tool) == "jpgq|4"; })) << "Up after the clearing: " << BoxAndCaret(*tool);
  Press(*tool, VK_ESCAPE);
  ASSERT_EQ(tool->WaitForExit(), std::optional<DWORD>(0));

  auto later = Start();
  Press(*later, VK_UP);
  Press(*later, 'Q');
  EXPECT_TRUE(WaitUntil([&] { return BoxAndCaret(*later) == "q|1"; })) << BoxAndCaret(*later);
}

}  // namespace
}  // namespace batch
