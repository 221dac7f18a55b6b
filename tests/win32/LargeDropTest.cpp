// SPDX-License-Identifier: MIT
// batch-suffix.exe given 5,000 files by a drag source in another process,
// as Explorer hands them over (a wide CF_HDROP), under Wine: the source's
// DoDragDrop returns at once after the release while the renames go on, and
// a close posted 3 s into the drop ends the program once the drop's box is
// answered. The files lie on a file system whose every rename takes 2 ms
// (with-slow-fs.sh), so the drop lasts 10 s at least on any machine.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/DragOntoTool.h"
#include "tests/support/SlowDrop.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

constexpr int kFiles = 5000;

TEST(LargeDrop, TheSourceIsAnsweredAtOnceAndACloseMeanwhileEndsTheProgramAfterTheBox) {
  TempFolder folder(SlowFolder());
  const std::vector<std::string> paths = LayNumberedFiles(folder, kFiles);
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
  tool.TypeIntoEditBox("png");

  std::vector<std::wstring> widePaths;
  for (const std::string& path : paths) widePaths.push_back(WideOfAnsi(path));
  BackgroundDrag source(tool, NewFileListData(widePaths));
  ASSERT_TRUE(WaitUntil([&] { return source.Answered(); }, 120s)) << "the source was never answered";
  const auto released = std::chrono::steady_clock::now() - source.Outcome().answeredAfterRelease;
  const double seconds = std::chrono::duration<double>(source.Outcome().answeredAfterRelease).count();
  std::printf("DoDragDrop returned %.2f s after the release\n", seconds);
  EXPECT_LT(seconds, 2.0);
  EXPECT_EQ(source.Outcome().answer, E_FAIL);  // never taken: the source moves nothing
  // The renames go on after the answer.
  EXPECT_FALSE(folder.Exists(NumberedName(kFiles - 1, "png")));
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption));

  // 3 s into the drop, as another program posts a close.
  std::this_thread::sleep_until(released + std::chrono::seconds(3));
  PostMessageA(tool.Window(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption)) << "the drop ended before the close";

  ASSERT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 300s));
  EXPECT_TRUE(IsWindowVisible(tool.Window())) << "the window went before the box";
  EXPECT_TRUE(folder.Exists(NumberedName(kFiles - 1, "png")));
  tool.DismissBox(kNoticeCaption);
  EXPECT_EQ(tool.WaitForExit(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace batch::testing
