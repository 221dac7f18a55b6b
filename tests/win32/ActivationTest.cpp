// SPDX-License-Identifier: MIT
// Where the keyboard goes once the tool's box is dismissed, with another
// program's window open beside the tool, as a user's desktop has one: Wine's
// Notepad. The box is answered with Return, as a user answers it.

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/DragOntoTool.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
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
    tool = std::make_unique<RunningTool>(ProgramPath(BATCH_SUFFIX_EXE));
    folder.MakeFile("a.txt", "A");
    tool->TypeIntoEditBox("png");
  }
  void TearDown() override { EXPECT_EQ(tool->Close(), std::optional<DWORD>(0)); }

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
  IDataObject* data = NewCopiedFilesData({folder.Path("a.txt")}, DROPEFFECT_COPY);
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  ASSERT_EQ(OleFlushClipboard(), S_OK);  // rendered now: the tool waits on no thread of ours
  data->Release();
  SetForegroundWindow(tool->Window());
  ASSERT_TRUE(WaitUntil([&] { return FocusIn(tool->Window()) == tool->Control("Edit"); }));
  Press({VK_CONTROL, 'V'});
  AnswerWithReturnAndPasteAgain();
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
