// SPDX-License-Identifier: MIT
// batch-suffix.exe during a drop of many files under Wine, watched from
// another process as the desktop sees it: the system's liveness check gets
// its answer, the window moves by its caption, what the user types meanwhile is not
// taken in, the line under the suffix box counts the renames, and a close,
// however it is asked for, waits for the drop or undo and its box, and then
// ends the program.
// The files lie on a file system whose every rename takes 7 ms
// (with-slow-fs.sh), so a drop lasts at least kFiles * 7 ms on any machine.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/PointerInput.h"
#include "tests/support/SlowDrop.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

constexpr const char* kNoticeCaption = "信息：";
// At 7 ms a rename, a drop of 7 s at least: longer than the watch below.
constexpr int kFiles = 1000;
// The system calls a window hung that has taken no message for 5 s.
constexpr DWORD kHungAfterMs = 5000;

TEST(LongDrop, TheWindowAnswersButTakesNoInput) {
  TempFolder folder(SlowFolder());
  const std::vector<std::string> paths = LayNumberedFiles(folder, kFiles);
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
  const HWND box = tool.Control("Edit");
  const HWND label = tool.Control("Static");
  tool.TypeIntoEditBox("png");

  const DWORD start = GetTickCount();
  BackgroundDrag source(tool, NewFileListData(paths));
  ASSERT_TRUE(WaitUntil([&] { return folder.Exists(NumberedName(0, "png")); })) << "the renames never began";

  // The line under the suffix box counts, read as a screen reader reads it.
  const HWND line = FindWindowExA(tool.Window(), label, "Static", nullptr);
  std::string counting;
  EXPECT_TRUE(WaitUntil([&] {
    counting = WindowText(line);
    return counting.starts_with("正在改名：") && counting.ends_with(" / 1,000");
  })) << counting;
  std::printf("the line says: %s\n", counting.c_str());

  // A message sent from outside is answered, within a wait that outlasts the
  // quiet start of the progress.
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutA(tool.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer), 0);

  // A key typed into the box: refused, as the box's text after the drop
  // shows. (Not read during the drop: under Wine a WM_GETTEXT sent to the
  // box as the drop ended once never returned, its timeout not kept.)
  PostMessageA(box, WM_CHAR, 'x', 1);

  // Watched until the drop has run long enough for a window that takes no
  // messages to count as hung ("Not Responding"): the tool never does.
  bool hung = false;
  WaitUntil([&] {
    hung = IsHungAppWindow(tool.Window());
    return hung || GetTickCount() - start > kHungAfterMs + 1000;
  });
  EXPECT_FALSE(hung);

  // All of that while the drop was still running.
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption)) << "the drop ended before the watch did";

  EXPECT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 120s));
  std::printf("the drop of %d files took %.1f s\n", kFiles, (GetTickCount() - start) / 1000.0);
  tool.DismissBox(kNoticeCaption);
  EXPECT_TRUE(folder.Exists(NumberedName(kFiles - 1, "png")));
  EXPECT_EQ(WindowText(line), "把文件框选后拖入本窗口，即可修改为上面的后缀。");
  EXPECT_EQ(tool.EditBoxText(), "png");
}

// The window dragged by its caption during a drop, as a user moves it.
// Nothing is sent to the tool after the move: under Wine a message that this
// thread sends to a tool that was moved inside its batch was seen never to
// be answered, though the tool answered every other process at once.
TEST(LongDrop, TheWindowMovesDuringTheDrop) {
  TempFolder folder(SlowFolder());
  const std::vector<std::string> paths = LayNumberedFiles(folder, kFiles);
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
  tool.TypeIntoEditBox("png");
  BackgroundDrag source(tool, NewFileListData(paths));
  ASSERT_TRUE(WaitUntil([&] { return folder.Exists(NumberedName(0, "png")); })) << "the renames never began";

  RECT before;
  GetWindowRect(tool.Window(), &before);
  DragPointer({before.left + 60, before.top + 10}, {before.left + 100, before.top + 50});
  RECT moved{};
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(tool.Window(), &moved);
    return moved.left == before.left + 40 && moved.top == before.top + 40;
  })) << "the window stayed at " << moved.left << "," << moved.top;
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption)) << "the drop ended before the move";

  ASSERT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 120s));
  EXPECT_TRUE(folder.Exists(NumberedName(kFiles - 1, "png")));
  tool.DismissBox(kNoticeCaption);
}

// Each way another program or the user closes a window, made from outside
// while a batch runs.
struct CloseWay {
  const char* name;
  void (*close)(HWND window);
};

void SendAndWait(HWND window, UINT message, WPARAM command) {
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutA(window, message, command, 0, SMTO_NORMAL, 5000, &answer), 0);
}

const CloseWay kCloseButtonClicked = {"the close button clicked", [](HWND window) {
                                        const std::optional<POINT> button = CloseButtonOf(window);
                                        ASSERT_TRUE(button) << "no close button found";
                                        ClickAt(*button);
                                      }};

const CloseWay kCloseWays[] = {
    // taskkill without /F sends WM_CLOSE, the system menu sends SC_CLOSE,
    // and some programs post it.
    {"WM_CLOSE sent", [](HWND window) { SendAndWait(window, WM_CLOSE, 0); }},
    {"SC_CLOSE sent", [](HWND window) { SendAndWait(window, WM_SYSCOMMAND, SC_CLOSE); }},
    {"WM_CLOSE posted", [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }},
    kCloseButtonClicked,
    {"Alt+F4 pressed",
     [](HWND) { PressOnForeground({{VK_MENU, true}, {VK_F4, true}, {VK_F4, false}, {VK_MENU, false}}); }},
    {"Esc pressed", [](HWND) { PressOnForeground({{VK_ESCAPE, true}, {VK_ESCAPE, false}}); }},
};

// kFiles files on the slow file system, and the tool with the suffix typed.
struct SlowFilesAndTool {
  SlowFilesAndTool() { tool.TypeIntoEditBox("png"); }
  TempFolder folder{SlowFolder()};
  std::vector<std::string> paths = LayNumberedFiles(folder, kFiles);
  RunningTool tool{WinePath(BATCH_SUFFIX_EXE)};
};

// Closes the window the given way while a batch runs, and holds that the
// window stays until the batch (done once `lastDone` exists) and its box
// are done; the box answered, the program ends by itself with code 0.
void CloseDuringBatch(SlowFilesAndTool& scene, const CloseWay& way, const std::string& lastDone) {
  RunningTool& tool = scene.tool;
  way.close(tool.Window());
  EXPECT_TRUE(IsWindowVisible(tool.Window())) << "the window went during the batch";
  ASSERT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 120s));
  EXPECT_TRUE(scene.folder.Exists(lastDone));
  EXPECT_TRUE(IsWindowVisible(tool.Window())) << "the window went while the box was up";
  tool.DismissBox(kNoticeCaption);
  EXPECT_EQ(tool.WaitForExit(), std::optional<DWORD>(0));
}

TEST(LongDrop, ACloseDuringTheDropWaitsForItAndItsBoxThenEndsWithZero) {
  for (const CloseWay& way : kCloseWays) {
    SCOPED_TRACE(way.name);
    SlowFilesAndTool scene;
    BackgroundDrag source(scene.tool, NewFileListData(scene.paths));
    ASSERT_TRUE(WaitUntil([&] { return scene.folder.Exists(NumberedName(0, "png")); }))
        << "the renames never began";
    // The source has let go of the pointer; the tool is still in front.
    ASSERT_TRUE(WaitUntil([&] { return source.Answered(); })) << "the drag source is still waiting";
    EXPECT_EQ(GetForegroundWindow(), scene.tool.Window());
    CloseDuringBatch(scene, way, NumberedName(kFiles - 1, "png"));
  }
}

// A click on the close button while an undo runs; its box is the undo's.
TEST(LongDrop, ACloseDuringAnUndoWaitsForItAndItsBoxThenEndsWithZero) {
  SlowFilesAndTool scene;
  {
    BackgroundDrag source(scene.tool, NewFileListData(scene.paths));
    ASSERT_TRUE(WaitUntil([&] { return scene.tool.BoxShown(kNoticeCaption); }, 120s));
    scene.tool.DismissBox(kNoticeCaption);
  }
  PressCtrlAnd(scene.tool, 'Z');
  // The undo goes last first.
  ASSERT_TRUE(WaitUntil([&] { return scene.folder.Exists(NumberedName(kFiles - 1, "txt")); }))
      << "the undo never began";
  CloseDuringBatch(scene, kCloseButtonClicked, NumberedName(0, "txt"));
}

}  // namespace
}  // namespace batch::testing
