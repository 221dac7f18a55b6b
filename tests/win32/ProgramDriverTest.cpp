// SPDX-License-Identifier: MIT
// batch-suffix.exe driven from outside, as a user's desktop would: started
// from another folder, its window found by caption, looked at, typed into
// and closed; started with paths, which wait for Enter or are renamed at once
// with --suffix; and two test builds that must end in the fatal box.

#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

const std::string kCaption = "批量修改文件后缀";
constexpr LPARAM kKeyData = 0x00010001;

// A fresh folder to start the program from, holding one file, a.txt.
struct StartFolder : TempFolder {
  StartFolder() { MakeFile("a.txt"); }
  std::string File() const { return Path("a.txt"); }
};

struct Child {
  std::string windowClass, text;
  RECT place;  // in the client coordinates of the main window
};

std::vector<Child> VisibleChildren(HWND window) {
  std::vector<Child> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    char windowClass[64] = "";
    GetClassNameA(child, windowClass, sizeof windowClass);
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    children.push_back({windowClass, WindowText(child), place});
  }
  return children;
}

// The control with the keyboard focus in the window's thread, once it is
// `expected` or the waiting is over.
HWND FocusOf(HWND window, HWND expected) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  WaitUntil([&] {
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus == expected;
  });
  return info.hwndFocus;
}

using KeyStrokes = std::vector<std::pair<WORD, bool>>;  // virtual key, down

// Real key presses through the system's input queue, to the window brought
// to the front.
void Press(HWND window, const KeyStrokes& keys) {
  SetForegroundWindow(window);
  PressOnForeground(keys);
}

KeyStrokes Tap(WORD key) { return {{key, true}, {key, false}}; }
KeyStrokes WithKey(WORD modifier, WORD key) {
  return {{modifier, true}, {key, true}, {key, false}, {modifier, false}};
}

// The program started from a folder of its own; each test ends it with Esc
// and expects exit code 0.
class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, kKeyData);
    EXPECT_EQ(tool.WaitForExit(), 0u);
  }
  StartFolder folder;
  RunningTool tool{WinePath(BATCH_SUFFIX_EXE), {"", folder.Root()}};
  HWND window = tool.Window();
  HWND edit = tool.Control("Edit");
};

TEST_F(MainWindowTest, ShowsTheDescribedWindowCentredWithFocusInTheSuffixBox) {
  EXPECT_EQ(WindowText(window), kCaption);

  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 379) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 121) / 2);
  EXPECT_EQ(outer.right - outer.left, 379);
  EXPECT_EQ(outer.bottom - outer.top, 121);

  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0);
  EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  const struct {
    const char* windowClass;
    const char* text;
    RECT place;
  } expected[] = {
      {"Static", "新后缀： .", {8, 16, 88, 48}},
      {"Edit", "", {96, 16, 288, 48}},
      {"Static", "把文件框选后拖入本窗口，即可修改为上面的后缀。", {0, 64, 376, 80}},
  };
  const std::vector<Child> children = VisibleChildren(window);
  ASSERT_EQ(children.size(), std::size(expected));  // the drop target shows nothing
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(children[i].windowClass, expected[i].windowClass);
    EXPECT_EQ(children[i].text, expected[i].text);
    const RECT& at = children[i].place;
    EXPECT_EQ((std::vector<LONG>{at.left, at.top, at.right, at.bottom}),
              (std::vector<LONG>{expected[i].place.left, expected[i].place.top,
                                 expected[i].place.right, expected[i].place.bottom}));
  }

  const LONG editStyle = GetWindowLongA(edit, GWL_STYLE);
  EXPECT_NE(editStyle & ES_AUTOHSCROLL, 0);
  EXPECT_EQ(editStyle & (ES_NOHIDESEL | ES_MULTILINE | ES_READONLY | ES_PASSWORD), 0);
  EXPECT_NE(GetWindowLongA(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(FocusOf(window, edit), edit);
}

TEST_F(MainWindowTest, WorksInItsOwnFolderWhereverItWasStarted) {
  char full[MAX_PATH];
  GetFullPathNameA(WinePath(BATCH_SUFFIX_EXE).c_str(), MAX_PATH, full, nullptr);
  std::string programFolder = full;
  programFolder.resize(programFolder.find_last_of('\\') + 1);
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, tool.WorkingFolder().c_str(), -1,
                           programFolder.c_str(), -1),
            CSTR_EQUAL)
      << tool.WorkingFolder() << " is not " << programFolder;
}

// The program counts the bytes of its code page, UTF-8: "后" is two bytes in
// code page 936, where the driver types it, and three in UTF-8.
TEST_F(MainWindowTest, SuffixBoxTakesAtMostSixteenBytes) {
  const struct {
    const char* what;
    const char* typed;   // through WM_CHAR, one character a key
    const char* pasted;  // then this through WM_PASTE
    const char* kept;
  } cases[] = {
      {"21 letters typed", "abcdefghijklmnopqrstu", "", "abcdefghijklmnop"},
      {"9 CJK characters", "后后后后后后后后后", "", "后后后后后"},
      {"one with one byte left", "abcdefghijklmno后", "", "abcdefghijklmno"},
      {"long paste", "", "0123456789abcdefghij", "0123456789abcdef"},
      {"paste after typing", "abc", "0123456789abcdefghij", "abc0123456789abc"},
      {"CJK paste", "a", "后后后后后后后后", "a后后后后后"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tool.TypeIntoEditBox(c.typed);
    if (*c.pasted != '\0') {
      ASSERT_TRUE(PutTextOnClipboard(c.pasted));
      SendMessageA(edit, WM_PASTE, 0, 0);
    }
    EXPECT_EQ(tool.EditBoxText(), c.kept);
  }
}

// "后" is two bytes in code page 936.
TEST_F(MainWindowTest, TwoByteCharacterTypedByteByByteIsTakenWholeOrNotAtAll) {
  tool.TypeIntoEditBox("abcdefghijklmno");
  for (char byte : std::string_view("后p")) SendMessageA(edit, WM_CHAR, static_cast<BYTE>(byte), kKeyData);
  EXPECT_EQ(tool.EditBoxText(), "abcdefghijklmnop");
}

TEST_F(MainWindowTest, PasteKeysKeepToTheLimit) {
  for (const KeyStrokes& keys : {WithKey(VK_CONTROL, 'V'), WithKey(VK_SHIFT, VK_INSERT)}) {
    SCOPED_TRACE(keys[1].first);
    tool.TypeIntoEditBox("ab");
    ASSERT_TRUE(PutTextOnClipboard("0123456789abcdefghij"));
    Press(window, keys);
    // A paste changes the text in one step.
    WaitUntil([&] { return tool.EditBoxText() != "ab"; });
    EXPECT_EQ(tool.EditBoxText(), "ab0123456789abcd");
  }
}

TEST_F(MainWindowTest, TabShiftTabEnterAndF1ChangeNothing) {
  tool.TypeIntoEditBox("png");
  KeyStrokes keys = Tap(VK_TAB);
  for (const KeyStrokes& more : {WithKey(VK_SHIFT, VK_TAB), Tap(VK_RETURN), Tap(VK_F1), Tap('Z')}) {
    keys.insert(keys.end(), more.begin(), more.end());
  }
  Press(window, keys);
  // The last key types a letter: once it shows, the others have been handled.
  WaitUntil([&] { return tool.EditBoxText() != "png"; });
  EXPECT_EQ(tool.EditBoxText(), "pngz");
  EXPECT_EQ(FocusOf(window, edit), edit);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(MainWindowTest, ASecondCopyRunsBesideTheFirst) {
  RunningTool second(WinePath(BATCH_SUFFIX_EXE), {"", folder.Root()});
  EXPECT_NE(second.Window(), window);
  EXPECT_EQ(second.Close(), 0u);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(MainWindowTest, FocusComesBackToTheSuffixBoxWhenTheWindowIsActivatedAgain) {
  RunningTool second(WinePath(BATCH_SUFFIX_EXE), {"", folder.Root()});
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == second.Window(); }));

  SetForegroundWindow(window);
  EXPECT_EQ(FocusOf(window, edit), edit);
  EXPECT_EQ(second.Close(), 0u);
}

std::wstring SendToShortcut() {
  PWSTR folder = nullptr;
  std::wstring path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_SendTo, KF_FLAG_CREATE, nullptr, &folder))) {
    path = std::wstring(folder) + L"\\批量修改文件后缀.lnk";
  }
  CoTaskMemFree(folder);
  return path;
}

// Where a shortcut points, as the shell reads it.
std::wstring ShortcutTarget(const std::wstring& shortcut) {
  std::wstring target(MAX_PATH, L'\0');
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  CoInitialize(nullptr);
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
      SUCCEEDED(link->GetPath(target.data(), MAX_PATH, nullptr, SLGP_RAWPATH))) {
    target.resize(wcslen(target.c_str()));
  } else {
    target.clear();
  }
  if (file != nullptr) file->Release();
  if (link != nullptr) link->Release();
  CoUninitialize();
  return target;
}

bool MenuOpen() {
  HWND menu = FindWindowA("#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu);
}

// The system menu opened with Alt+Space, and its item chosen by its key.
void ChooseFromSystemMenu(HWND window, WORD key) {
  Press(window, {{VK_MENU, true}, {VK_SPACE, true}, {VK_SPACE, false}, {VK_MENU, false}});
  ASSERT_TRUE(WaitUntil(MenuOpen)) << "the system menu never opened";
  Press(window, Tap(key));
  ASSERT_TRUE(WaitUntil([] { return !MenuOpen(); }));
}

// The system menu's Send To item makes a shortcut to this .exe in the
// user's Send To folder, and the same item then takes it out.
TEST_F(MainWindowTest, TheSendToItemMakesTheShortcutThenRemovesIt) {
  const std::wstring shortcut = SendToShortcut();
  ASSERT_FALSE(shortcut.empty());
  DeleteFileW(shortcut.c_str());
  wchar_t program[MAX_PATH];
  GetFullPathNameW(WideOfAnsi(WinePath(BATCH_SUFFIX_EXE)).c_str(), MAX_PATH, program, nullptr);

  ChooseFromSystemMenu(window, 'T');
  ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES; }))
      << "no shortcut in the Send To folder";
  EXPECT_EQ(CompareStringOrdinal(ShortcutTarget(shortcut).c_str(), -1, program, -1, TRUE), CSTR_EQUAL);

  ChooseFromSystemMenu(window, 'T');
  EXPECT_TRUE(WaitUntil([&] { return GetFileAttributesW(shortcut.c_str()) == INVALID_FILE_ATTRIBUTES; }))
      << "the shortcut stayed";
}

// Files of every kind of name, in a folder to start the program from.
struct NamedFiles : TempFolder {
  static constexpr const wchar_t* kNames[] = {L"a b.txt", L"中文.txt", L"\U0001F600.txt", L"-x.txt"};
  NamedFiles() {
    for (const wchar_t* name : kNames) CloseHandle(CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  std::wstring Wide(const std::wstring& name) const { return WideOfAnsi(Root()) + L"\\" + name; }
  // Which of the names, each with this suffix in place of .txt, are there.
  std::vector<bool> Have(const wchar_t* suffix) const {
    std::vector<bool> have;
    for (std::wstring name : kNames) {
      name.replace(name.rfind(L".txt"), 4, suffix);
      have.push_back(GetFileAttributesW(Wide(name).c_str()) != INVALID_FILE_ATTRIBUTES);
    }
    return have;
  }
};

HWND HintLine(const RunningTool& tool) {
  HWND label = FindWindowExA(tool.Window(), nullptr, "Static", nullptr);
  return FindWindowExA(tool.Window(), label, "Static", nullptr);
}

void AnswerBox(const RunningTool& tool, const char* expected) {
  const std::optional<std::string> text = tool.WaitForBox("信息：");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find(expected), std::string::npos) << *text;
  tool.DismissBox("信息：");
  WaitUntil([&] { return !tool.BoxShown("信息："); });
}

// Started as a drop onto the .exe starts it: relative paths from the folder
// it was started in, a path after -- that starts with a dash. They wait;
// Enter typed after the suffix renames them, and Ctrl+Z takes them back.
TEST(StartPaths, WaitForEnterAndGoBackWithCtrlZ) {
  NamedFiles files;
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE),
                   {.folder = files.Root(),
                    .wideArguments = L"\"a b.txt\" \"" + files.Wide(L"中文.txt") + L"\" \U0001F600.txt -- -x.txt"});
  const std::string waiting = "已收到 4 个文件，输入新后缀后按回车键改名。";
  EXPECT_TRUE(WaitUntil([&] { return WindowText(HintLine(tool)) == waiting; })) << WindowText(HintLine(tool));
  KeyStrokes keys = Tap('P');
  for (const KeyStrokes& more : {Tap('N'), Tap('G'), Tap(VK_RETURN)}) keys.insert(keys.end(), more.begin(), more.end());
  Press(tool.Window(), keys);
  AnswerBox(tool, "改名完毕！");
  EXPECT_EQ(files.Have(L".png"), std::vector<bool>(4, true));
  EXPECT_EQ(WindowText(HintLine(tool)), "把文件框选后拖入本窗口，即可修改为上面的后缀。");
  Press(tool.Window(), WithKey(VK_CONTROL, 'Z'));
  AnswerBox(tool, "撤销完毕！");
  EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
  EXPECT_EQ(tool.Close(), 0u);
}

TEST(StartPaths, EscRenamesNothing) {
  NamedFiles files;
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE), {.arguments = "\"a b.txt\"", .folder = files.Root()});
  EXPECT_TRUE(WaitUntil([&] { return WindowText(HintLine(tool)).starts_with("已收到 1 个文件"); }));
  tool.TypeIntoEditBox("png");
  Press(tool.Window(), Tap(VK_ESCAPE));
  EXPECT_EQ(tool.WaitForExit(), 0u);
  EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
}

// Open With and the box left empty: Enter only asks, and typing withdraws
// the question; the second Enter strips the suffixes, and Ctrl+Z brings
// them back.
TEST(StartPaths, EnterInTheEmptyBoxAsksAndTheSecondStrips) {
  NamedFiles files;
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE), {.arguments = "\"a b.txt\" -- -x.txt", .folder = files.Root()});
  const std::string waiting = "已收到 2 个文件，输入新后缀后按回车键改名。";
  const std::string asks = "新后缀为空：再按一次回车键将去掉这 2 个文件的后缀。";
  auto lineSays = [&](const std::string& text) {
    return WaitUntil([&] { return WindowText(HintLine(tool)) == text; });
  };
  EXPECT_TRUE(lineSays(waiting)) << WindowText(HintLine(tool));
  Press(tool.Window(), Tap(VK_RETURN));
  EXPECT_TRUE(lineSays(asks)) << WindowText(HintLine(tool));
  EXPECT_FALSE(tool.BoxShown("信息："));
  EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
  Press(tool.Window(), Tap('X'));
  EXPECT_TRUE(lineSays(waiting)) << WindowText(HintLine(tool));
  Press(tool.Window(), Tap(VK_BACK));
  Press(tool.Window(), Tap(VK_RETURN));
  EXPECT_TRUE(lineSays(asks)) << WindowText(HintLine(tool));
  Press(tool.Window(), Tap(VK_RETURN));
  AnswerBox(tool, "改名完毕！");
  // "a b." is "a b" on Windows, which drops a name's trailing dot.
  EXPECT_EQ(files.Have(L""), (std::vector<bool>{true, false, false, true}));
  Press(tool.Window(), WithKey(VK_CONTROL, 'Z'));
  AnswerBox(tool, "撤销完毕！");
  EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
  EXPECT_EQ(tool.Close(), 0u);
}

// With --suffix the paths are renamed without a key; the missing one is
// named in the box, and the window stays for Ctrl+Z.
TEST(StartPaths, ASuffixRenamesAtOnceAndTheWindowStays) {
  NamedFiles files;
  RunningTool tool(WinePath(BATCH_SUFFIX_EXE),
                   {.arguments = "--suffix=png \"a b.txt\" missing.txt", .folder = files.Root()});
  AnswerBox(tool, "missing.txt");
  EXPECT_EQ(files.Have(L".png"), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(IsWindowVisible(tool.Window()));
  EXPECT_EQ(tool.EditBoxText(), "png");
  const LRESULT selection = SendMessageW(tool.Control("Edit"), EM_GETSEL, 0, 0);
  EXPECT_EQ(LOWORD(selection), 3);  // the caret after the suffix, nothing selected
  EXPECT_EQ(HIWORD(selection), 3);
  Press(tool.Window(), WithKey(VK_CONTROL, 'Z'));
  AnswerBox(tool, "撤销完毕！");
  EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
  Press(tool.Window(), Tap('X'));
  EXPECT_TRUE(WaitUntil([&] { return tool.EditBoxText() == "pngx"; })) << tool.EditBoxText();
  EXPECT_EQ(tool.Close(), 0u);
}

// Refused before any window: the box names the reason above the usage.
TEST(StartPaths, AnUnknownOptionOrAnUnusableSuffixShowsTheUsageAndEndsWithTwo) {
  const struct {
    const char* arguments;
    const char* text;
  } cases[] = {
      {"-x \"a b.txt\"", "未知选项：-x\r\n\r\n用法：batch-suffix.exe [--suffix=后缀]"},
      {"--suffix=abcdefghijklmnopq \"a b.txt\"",
       "无法使用 --suffix=abcdefghijklmnopq：超过 16 个字节。\r\n\r\n用法：batch-suffix.exe [--suffix=后缀]"},
      {"\"a b.txt\" --suffix=a\\b", "无法使用 --suffix=a\\b：含有路径分隔符。\r\n\r\n用法："},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    NamedFiles files;
    RunningTool tool(WinePath(BATCH_SUFFIX_EXE), {.arguments = c.arguments, .folder = files.Root(),
                                                      .waitForWindow = false});
    const std::optional<std::string> text = tool.WaitForBox("信息：");
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->starts_with(c.text)) << *text;
    EXPECT_EQ(FindWindowA(nullptr, kCaption.c_str()), nullptr);
    tool.DismissBox("信息：");
    EXPECT_EQ(tool.WaitForExit(), 2u);
    EXPECT_EQ(files.Have(L".txt"), std::vector<bool>(4, true));
  }
}

TEST(FatalStart, ShowsTheErrorBoxThenEndsWithMinusOne) {
  const struct {
    const char* program;
    const char* text;
  } cases[] = {
      {BATCH_SUFFIX_TRUNCATED_BLOCK_EXE,
       "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n\r\n0, 0\r\n"},
      {BATCH_SUFFIX_UNCREATABLE_EXE,
       "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1, 0\r\n窗口：批量修改文件后缀\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    StartFolder folder;
    RunningTool tool(WinePath(c.program), {.folder = folder.Root(), .waitForWindow = false});
    EXPECT_EQ(tool.WaitForBox("错误"), c.text);
    tool.DismissBox("错误");
    EXPECT_EQ(tool.WaitForExit(), 0xFFFFFFFFu);
  }
}

}  // namespace
}  // namespace batch::testing
