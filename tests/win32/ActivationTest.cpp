// SPDX-License-Identifier: MIT
// Where the keyboard goes once the tool's box is dismissed, with another
// program's window open beside or under the tool, as a user's desktop has
// one: Wine's Notepad. The box is answered as a user answers it: with Return
// or Esc, or a click on its OK or its close button.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/DragOntoTool.h"
#include "tests/support/PointerInput.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnixCommand.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

constexpr const char* kDone = "改名完毕！";

// Real key presses through the system's input queue: down in order, up in
// reverse, to whatever window is in front.
void Press(std::initializer_list<BYTE> keys) {
  for (BYTE key : keys) keybd_event(key, 0, 0, 0);
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
}

RECT RectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

POINT CentreOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

HWND FocusIn(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

bool IsMessageBoxOf(HWND window, HWND tool) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  DWORD boxProcess = 0, toolProcess = 0;
  GetWindowThreadProcessId(window, &boxProcess);
  GetWindowThreadProcessId(tool, &toolProcess);
  return lstrcmpA(name, "#32770") == 0 && boxProcess == toolProcess;
}

struct Notepad {
  Notepad() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    char command[] = "notepad.exe";
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return;
    WaitForInputIdle(process.hProcess, 10000);
    window = Poll([&] {
      HWND found = FindWindowA("Notepad", nullptr);
      return found != nullptr && IsWindowVisible(found) ? found : nullptr;
    });
    // Beside the tool, which is centred on the screen: not under the drag.
    if (window != nullptr) MoveWindow(window, 0, 0, 300, 200, TRUE);
  }
  ~Notepad() {
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  HWND Editor() const { return FindWindowExA(window, nullptr, "Edit", nullptr); }

  PROCESS_INFORMATION process{};
  HWND window = nullptr;
};

class BesideNotepad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(notepad.window, nullptr) << "Notepad did not start";
    tool = std::make_unique<RunningTool>(WinePath(BATCH_SUFFIX_EXE));
    folder.MakeFile("a.txt", "A");
    tool->TypeIntoEditBox("png");
  }
  void TearDown() override { EXPECT_EQ(tool->Close(), std::optional<DWORD>(0)); }

  // Files copied as a file browser copies them, pasted with Ctrl+V into the
  // tool's window, which is made the one in front first.
  void PasteFiles(const std::vector<std::string>& paths) {
    IDataObject* data = NewCopiedFilesData(paths, DROPEFFECT_COPY);
    ASSERT_EQ(OleSetClipboard(data), S_OK);
    ASSERT_EQ(OleFlushClipboard(), S_OK);  // rendered now: the tool waits on no thread of ours
    data->Release();
    SetForegroundWindow(tool->Window());
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(tool->Window()) == tool->Control("Edit"); }));
    Press({VK_CONTROL, 'V'});
  }

  // The tool's box, once it is up and in front.
  HWND BoxInFront() {
    if (!tool->WaitForBox(kNoticeCaption)) return nullptr;
    HWND box = nullptr;
    WaitUntil([&] { return IsMessageBoxOf(box = GetForegroundWindow(), tool->Window()); });
    return IsMessageBoxOf(box, tool->Window()) ? box : nullptr;
  }

  // The box has come in front; Return dismisses it. Then the tool's window
  // is in front with the keyboard in its suffix box, and the next Ctrl+V
  // pastes there, not into Notepad.
  void AnswerWithReturnAndPasteAgain() {
    ASSERT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kDone));
    const bool inFront = WaitUntil([&] { return IsMessageBoxOf(GetForegroundWindow(), tool->Window()); });
    EXPECT_TRUE(inFront) << "the box is not in front";
    Press({VK_RETURN});
    if (!WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); })) {
      ADD_FAILURE() << "Return did not reach the box";
      tool->DismissBox(kNoticeCaption);
    }
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool->Window(); }))
        << "the window in front is not the tool's";
    EXPECT_TRUE(WaitUntil([&] { return FocusIn(tool->Window()) == tool->Control("Edit"); }))
        << "the suffix box has not the keyboard";

    ASSERT_TRUE(PutTextOnClipboard("jpg"));
    Press({VK_CONTROL, 'V'});
    EXPECT_TRUE(WaitUntil([&] { return tool->EditBoxText().find("jpg") != std::string::npos; }))
        << "Ctrl+V went elsewhere";
    EXPECT_EQ(WindowText(notepad.Editor()), "");
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a.png=A"});
  }

  Notepad notepad;
  std::unique_ptr<RunningTool> tool;
  TempFolder folder;
};

TEST_F(BesideNotepad, AfterAPasteTheKeyboardComesBackToTheTool) {
  OleInitialize(nullptr);
  PasteFiles({folder.Path("a.txt")});
  AnswerWithReturnAndPasteAgain();
  OleUninitialize();
}

// Notepad lies under the tool and its box, as a file browser often does.
// However the box is closed, the keys typed next reach the suffix box, and
// Ctrl+Z takes the batch back.
TEST_F(BesideNotepad, HoweverTheBoxIsClosedOverAnotherWindowTheKeyboardIsTheSuffixBoxs) {
  MoveWindow(notepad.window, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 40, TRUE);
  OleInitialize(nullptr);
  const struct {
    const char* how;
    void (*close)(HWND box);
  } closings[] = {
      {"a click on OK", [](HWND box) { ClickAt(CentreOf(RectOf(GetDlgItem(box, IDOK)))); }},
      {"a click on its close button",
       [](HWND box) {
         const std::optional<POINT> button = CloseButtonOf(box);
         ASSERT_TRUE(button) << "the box has no close button";
         ClickAt(*button);
       }},
      {"Return", [](HWND) { Press({VK_RETURN}); }},
      {"Esc", [](HWND) { Press({VK_ESCAPE}); }},
  };
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.how);
    PasteFiles({folder.Path("a.txt")});
    HWND box = BoxInFront();
    ASSERT_NE(box, nullptr) << "the box is not in front";
    // Centred over the tool's window.
    const POINT boxCentre = CentreOf(RectOf(box)), toolCentre = CentreOf(RectOf(tool->Window()));
    EXPECT_LE(std::abs(boxCentre.x - toolCentre.x), 1);
    EXPECT_LE(std::abs(boxCentre.y - toolCentre.y), 1);
    EXPECT_EQ(GetWindow(box, GW_OWNER), tool->Window());
    ASSERT_EQ(folder.Tree(), std::vector<std::string>{"a.png=A"});

    closing.close(box);
    ASSERT_TRUE(WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); })) << "the box stays up";
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool->Window(); }))
        << "the window in front is not the tool's";
    // The suffix emptied and typed again, key by key, then the batch taken back.
    Press({VK_END});
    for (int i = 0; i < 3; ++i) Press({VK_BACK});
    EXPECT_TRUE(WaitUntil([&] { return tool->EditBoxText().empty(); })) << "typed keys went elsewhere";
    for (BYTE key : {'P', 'N', 'G'}) Press({key});
    EXPECT_TRUE(WaitUntil([&] { return tool->EditBoxText() == "png"; })) << tool->EditBoxText();
    Press({VK_CONTROL, 'Z'});
    ASSERT_TRUE(tool->WaitForBox(kNoticeCaption)) << "Ctrl+Z took nothing back";
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a.txt=A"});
    tool->DismissBox(kNoticeCaption);
    ASSERT_TRUE(WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); }));
  }
  EXPECT_EQ(WindowText(notepad.Editor()), "");
  OleUninitialize();
}

// The box belongs to the tool: after the user has gone to another program's
// window, a click on the tool brings the box back in front of it.
TEST_F(BesideNotepad, AClickOnTheToolBringsItsBoxBackToTheFront) {
  OleInitialize(nullptr);
  PasteFiles({folder.Path("a.txt")});
  HWND box = BoxInFront();
  ASSERT_NE(box, nullptr) << "the box is not in front";

  ClickAt({notepad.Editor() != nullptr ? CentreOf(RectOf(notepad.Editor())) : CentreOf(RectOf(notepad.window))});
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notepad.window; })) << "Notepad did not come in front";
  // A corner of the tool's window that the box leaves free.
  const RECT toolRect = RectOf(tool->Window());
  ClickAt({toolRect.left + 8, toolRect.bottom - 8});
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; })) << "the box stays behind";
  EXPECT_EQ(GetAncestor(WindowFromPoint(CentreOf(RectOf(box))), GA_ROOT), box) << "the box is not on top";
  Press({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); })) << "Return did not reach the box";
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a.png=A"});
  OleUninitialize();
}

TEST_F(BesideNotepad, AfterADropFromAnotherProgramTheBoxComesInFrontAndTheKeyboardComesBack) {
  // The user works in the other program and drags from there.
  SetForegroundWindow(notepad.window);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notepad.window; }));
  IDataObject* data = NewFileListData({folder.Path("a.txt")});
  std::thread source([&] {
    OleInitialize(nullptr);
    DragAndDrop(data, tool->ClientPoint(340, 40), DROPEFFECT_COPY, false, false);
    OleUninitialize();
  });
  source.join();  // the drop is answered before its box comes
  data->Release();
  AnswerWithReturnAndPasteAgain();
}

}  // namespace
}  // namespace batch::testing
