// SPDX-License-Identifier: MIT
// batch-suffix.exe during a drop of many files under Wine, watched from
// another process as the desktop sees it: the system's liveness check gets
// its answer, a window moved away leaves the tool's window painted again,
// what the user types meanwhile is not taken in, the line under the suffix
// box counts the renames, and a close waits for the drop and its box.
// The files lie on a file system whose every rename takes 7 ms
// (with-slow-fs.sh), so a drop lasts at least kFiles * 7 ms on any machine.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "shell/window/LabelColours.h"
#include "tests/support/OleDragSource.h"
#include "tests/support/RunningTool.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

constexpr const char* kNoticeCaption = "信息：";
// At 7 ms a rename, a drop of 7 s at least: longer than the watch below.
constexpr int kFiles = 1000;
// The system calls a window hung that has taken no message for 5 s.
constexpr DWORD kHungAfterMs = 5000;

// Where the files go: the slow file system that with-slow-fs.sh mounted.
std::string SlowFolder() {
  const char* mount = std::getenv("BATCH_SLOW_FOLDER");
  if (mount == nullptr) throw std::runtime_error("BATCH_SLOW_FOLDER is not set: run through with-slow-fs.sh");
  return WinePath(mount);
}

std::string FileName(int i, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "f%d.%s", i, suffix);
  return name;
}

// A plain black window over `area`, as another program's window would be.
class CoveringWindow {
 public:
  explicit CoveringWindow(const RECT& area) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "LongDropCover";
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE,
                            area.left, area.top, area.right - area.left, area.bottom - area.top, nullptr,
                            nullptr, wc.hInstance, nullptr);
    UpdateWindow(hwnd_);
  }
  ~CoveringWindow() { DestroyWindow(hwnd_); }

 private:
  HWND hwnd_;
};

// Whether every pixel of a screen area is black: the cover is on the screen.
bool AllBlack(const RECT& area) {
  const std::vector<Colour> pixels = ScreenPixels(area);
  return std::all_of(pixels.begin(), pixels.end(), [](const Colour& c) { return c == Colour{}; });
}

// kFiles files named f<i>.txt, and their full paths.
std::vector<std::string> LayFiles(const TempFolder& folder) {
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = FileName(i, "txt");
    folder.MakeFile(name);
    paths.push_back(folder.Path(name));
  }
  return paths;
}

// Drags the paths onto the tool from a thread of its own, which ends when
// the source has its answer.
std::thread DragOntoTool(const RunningTool& tool, const std::vector<std::string>& paths) {
  const POINT over = tool.ClientPoint(340, 40);
  return std::thread([over, paths] {
    OleInitialize(nullptr);
    IDataObject* data = NewFileListData(paths);
    DragAndDrop(data, over, DROPEFFECT_COPY, false, false);
    data->Release();
    OleUninitialize();
  });
}

TEST(LongDrop, TheWindowAnswersAndPaintsButTakesNoInput) {
  TempFolder folder(SlowFolder());
  const std::vector<std::string> paths = LayFiles(folder);
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
  const HWND box = tool.Control("Edit");
  const HWND label = tool.Control("Static");
  tool.TypeIntoEditBox("png");

  const DWORD start = GetTickCount();
  std::thread source = DragOntoTool(tool, paths);
  ASSERT_TRUE(WaitUntil([&] { return folder.Exists(FileName(0, "png")); })) << "the renames never began";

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

  // A key typed into the box; it must still be waiting when the checks below
  // are done.
  PostMessageA(box, WM_CHAR, 'x', 1);

  // Another window over the tool, then gone: the tool paints what it uncovers.
  RECT window;
  GetWindowRect(tool.Window(), &window);
  {
    CoveringWindow cover(window);
    EXPECT_TRUE(WaitUntil([&] { return AllBlack(window); })) << "the cover never showed";
  }
  RECT labelArea;
  GetWindowRect(label, &labelArea);
  const double contrast = ShownTextContrast(labelArea);
  std::printf("label after the cover went: contrast %.2f:1\n", contrast);
  EXPECT_GE(contrast, kLegibleContrast);

  // Watched until the drop has run long enough for a window that takes no
  // messages to count as hung ("Not Responding"): the tool never does.
  bool hung = false;
  WaitUntil([&] {
    hung = IsHungAppWindow(tool.Window());
    return hung || GetTickCount() - start > kHungAfterMs + 1000;
  });
  EXPECT_FALSE(hung);

  char text[32] = "?";
  EXPECT_NE(SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 1000,
                                &answer),
            0);
  EXPECT_STREQ(text, "png");

  // All of that while the drop was still running.
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption)) << "the drop ended before the watch did";

  EXPECT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 120s));
  std::printf("the drop of %d files took %.1f s\n", kFiles, (GetTickCount() - start) / 1000.0);
  tool.DismissBox(kNoticeCaption);
  source.join();
  EXPECT_TRUE(folder.Exists(FileName(kFiles - 1, "png")));
  EXPECT_EQ(WindowText(line), "把文件框选后拖入本窗口，即可修改为上面的后缀。");
}

TEST(LongDrop, ACloseDuringTheDropWaitsForItAndItsBoxThenEndsWithZero) {
  // Each way another program or the user closes a window: taskkill without
  // /F sends WM_CLOSE, the system menu sends SC_CLOSE, and some post it.
  const struct {
    const char* name;
    UINT message;
    WPARAM command;
    bool posted;
  } cases[] = {
      {"WM_CLOSE sent", WM_CLOSE, 0, false},
      {"SC_CLOSE sent", WM_SYSCOMMAND, SC_CLOSE, false},
      {"WM_CLOSE posted", WM_CLOSE, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder(SlowFolder());
    const std::vector<std::string> paths = LayFiles(folder);
    RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
    tool.TypeIntoEditBox("png");
    std::thread source = DragOntoTool(tool, paths);
    ASSERT_TRUE(WaitUntil([&] { return folder.Exists(FileName(0, "png")); })) << "the renames never began";

    if (c.posted) {
      PostMessageA(tool.Window(), c.message, c.command, 0);
    } else {
      DWORD_PTR answer = 0;
      EXPECT_NE(SendMessageTimeoutA(tool.Window(), c.message, c.command, 0, SMTO_NORMAL, 5000, &answer), 0);
    }
    EXPECT_TRUE(IsWindowVisible(tool.Window())) << "the window went during the drop";

    ASSERT_TRUE(WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, 120s));
    EXPECT_TRUE(folder.Exists(FileName(kFiles - 1, "png")));
    EXPECT_TRUE(IsWindowVisible(tool.Window())) << "the window went while the box was up";
    tool.DismissBox(kNoticeCaption);
    EXPECT_EQ(tool.WaitForExit(), std::optional<DWORD>(0));
    source.join();
  }
}

}  // namespace
}  // namespace batch::testing
