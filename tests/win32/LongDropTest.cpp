// SPDX-License-Identifier: MIT
// batch-suffix.exe during a drop of many files under Wine, watched from
// another process as the desktop sees it: the system's liveness check gets
// its answer, a window moved away leaves the tool's window painted again,
// and what the user types meanwhile is not taken in.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "shell/window/LabelColours.h"
#include "tests/support/OleDragSource.h"
#include "tests/support/RunningTool.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextContrast.h"

namespace batch::testing {
namespace {

constexpr const char* kNoticeCaption = "信息：";
// Enough for some ten seconds of renames under Wine.
constexpr int kFiles = 3000;
// The system calls a window hung that has taken no message for 5 s.
constexpr DWORD kHungAfterMs = 5000;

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

// How much the label's text stands out on the screen, once it does or the
// waiting is over.
double LabelContrastWithin(HWND label, DWORD timeoutMs) {
  RECT area;
  GetWindowRect(label, &area);
  double contrast = 1;
  for (DWORD waited = 0; waited <= timeoutMs && contrast < kLegibleContrast; waited += 50, Sleep(50)) {
    contrast = TextContrast(ScreenPixels(area));
  }
  return contrast;
}

TEST(LongDrop, TheWindowAnswersAndPaintsButTakesNoInput) {
  TempFolder folder;
  std::vector<std::string> paths;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = FileName(i, "txt");
    folder.MakeFile(name);
    paths.push_back(folder.Path(name));
  }
  RunningTool tool(ProgramPath(BATCH_SUFFIX_EXE));
  const HWND box = tool.Control("Edit");
  const HWND label = tool.Control("Static");
  tool.TypeIntoEditBox("png");

  std::atomic<bool> dropped = false;
  const POINT over = tool.ClientPoint(340, 40);
  const DWORD start = GetTickCount();
  std::thread source([&] {
    OleInitialize(nullptr);
    IDataObject* data = NewFileListData(paths);
    DragAndDrop(data, over, DROPEFFECT_COPY, false, false);
    data->Release();
    OleUninitialize();
    dropped = true;
  });
  Sleep(1500);  // well into the renames, past the quiet start

  // A message sent from outside is answered.
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutA(tool.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer), 0);

  // A key typed into the box stays in the queue.
  PostMessageA(box, WM_CHAR, 'x', 1);
  Sleep(300);
  char text[32] = "?";
  EXPECT_NE(SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 1000,
                                &answer),
            0);
  EXPECT_STREQ(text, "png");

  // Another window over the tool, then gone: the tool paints what it uncovers.
  RECT window;
  GetWindowRect(tool.Window(), &window);
  { CoveringWindow cover(window); Sleep(300); }
  const double contrast = LabelContrastWithin(label, 1500);
  std::printf("label after the cover went: contrast %.2f:1\n", contrast);
  EXPECT_GE(contrast, kLegibleContrast);

  // Long enough into the drop for a window that takes no messages to count
  // as hung: "Not Responding".
  Sleep(kHungAfterMs + 1000 - std::min<DWORD>(GetTickCount() - start, kHungAfterMs + 1000));
  EXPECT_FALSE(IsHungAppWindow(tool.Window()));

  // All of that while the drop was still running.
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption)) << "the drop ended too soon to show anything";

  for (int waited = 0; !tool.BoxShown(kNoticeCaption) && waited < 120000; waited += 100) Sleep(100);
  EXPECT_TRUE(tool.WaitForBox(kNoticeCaption).has_value());
  std::printf("the drop of %d files took %.1f s\n", kFiles, (GetTickCount() - start) / 1000.0);
  tool.DismissBox(kNoticeCaption);
  source.join();
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(folder.Exists(FileName(kFiles - 1, "png")));
}

}  // namespace
}  // namespace batch::testing
