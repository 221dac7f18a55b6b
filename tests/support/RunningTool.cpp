// SPDX-License-Identifier: MIT
#include "tests/support/RunningTool.h"

#include <winternl.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

constexpr const char* kMainCaption = "批量修改文件后缀";
constexpr const char* kDropTargetMark = "OleDropTargetInterface";
// A first start under Wine may also start its server and desktop.
constexpr std::chrono::milliseconds kStartPatience = 30s;
constexpr DWORD kPatienceMs = static_cast<DWORD>(kPatience.count());
constexpr const char* kBoxClass = "#32770";
constexpr int kBoxTextId = 0xFFFF;

struct TopLevelQuery {
  DWORD process;
  const char* className;
  const char* caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param) {
  auto& query = *reinterpret_cast<TopLevelQuery*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  const bool classMatches = query.className == nullptr || lstrcmpA(className, query.className) == 0;
  if (process == query.process && IsWindowVisible(window) && classMatches &&
      InOwnCodePage(caption) == query.caption) {
    query.found = window;
    return FALSE;
  }
  return TRUE;
}

// Key strokes gathered and then sent in one go through the system's input
// queue, to whatever window has the keyboard.
class KeyStrokes {
 public:
  void Press(WORD virtualKey) { Add(virtualKey, 0, 0); }
  void Release(WORD virtualKey) { Add(virtualKey, 0, KEYEVENTF_KEYUP); }
  void Tap(WORD virtualKey) {
    Press(virtualKey);
    Release(virtualKey);
  }
  // One UTF-16 unit, as an input method or an on-screen keyboard hands it over.
  void Type(wchar_t unit) {
    Add(0, unit, KEYEVENTF_UNICODE);
    Add(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  void Send() {
    SendInput(static_cast<UINT>(keys_.size()), keys_.data(), sizeof(INPUT));
    keys_.clear();
  }

 private:
  void Add(WORD virtualKey, wchar_t unit, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = unit;
    input.ki.dwFlags = flags;
    keys_.push_back(input);
  }

  std::vector<INPUT> keys_;
};

std::pair<DWORD, DWORD> Selection(HWND box) {
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// The state folder of this run of the driver, made on first use.
const std::string& DriverStateFolder() {
  static const std::string folder = [] {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "batch-suffix-state-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
  }();
  return folder;
}

}  // namespace

std::string InOwnCodePage(std::wstring_view wide) {
  const auto length = static_cast<int>(wide.size());
  std::string text(
      static_cast<std::size_t>(WideCharToMultiByte(936, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
      '\0');
  WideCharToMultiByte(936, 0, wide.data(), length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  return text;
}

std::wstring WideOfAnsi(std::string_view ansi) {
  const auto length = static_cast<int>(ansi.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::wstring WideWindowText(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::string WindowText(HWND window) {
  const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied =
      SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

bool PutTextOnClipboard(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(data), text.c_str(), text.size() + 1);
  GlobalUnlock(data);
  SetClipboardData(CF_TEXT, data);
  CloseClipboard();
  return true;
}

// The window in front with its suffix box in focus, as a user makes it:
// brought to the front, and where that is not enough (under load, a box
// that just closed may leave the activation elsewhere), a click into the box.
bool FocusSuffixBox(const RunningTool& tool) {
  auto focused = [&] {
    GUITHREADINFO focus{};
    focus.cbSize = sizeof focus;
    return GetGUIThreadInfo(GetWindowThreadProcessId(tool.Window(), nullptr), &focus) &&
           focus.hwndFocus == tool.Control("Edit");
  };
  auto clickIntoBox = [&] {
    RECT box{};
    GetWindowRect(tool.Control("Edit"), &box);
    SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof click[0]);
  };
  // Asked again until it holds: on a loaded machine a window of the tool
  // that another test left over it, or an activation still on its way, can
  // take the first attempt.
  return WaitUntil([&] {
    if (focused()) return true;
    SetForegroundWindow(tool.Window());
    BringWindowToTop(tool.Window());
    if (WaitUntil(focused, std::chrono::seconds(2))) return true;
    clickIntoBox();
    return WaitUntil(focused, std::chrono::seconds(2));
  }, std::chrono::seconds(40));
}

void PressOnForeground(const std::vector<std::pair<WORD, bool>>& keys) {
  KeyStrokes strokes;
  for (const auto& [key, down] : keys) down ? strokes.Press(key) : strokes.Release(key);
  strokes.Send();
}

void PressKeys(const RunningTool& tool, std::initializer_list<std::pair<WORD, bool>> keys) {
  ASSERT_TRUE(FocusSuffixBox(tool)) << "the suffix box never had the focus";
  PressOnForeground(keys);
}

void PressCtrlAnd(const RunningTool& tool, WORD key) {
  PressKeys(tool, {{VK_CONTROL, true}, {key, true}, {key, false}, {VK_CONTROL, false}});
}

RunningTool::RunningTool(const std::string& program, const StartOptions& options) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const std::wstring programPath = WideOfAnsi(program), folder = WideOfAnsi(options.folder);
  std::wstring commandLine = L"\"" + programPath + L"\" " + WideOfAnsi(options.arguments) + options.wideArguments;
  // The program inherits it with the rest of the driver's environment.
  SetEnvironmentVariableA("LOCALAPPDATA",
                          (options.stateFolder.empty() ? DriverStateFolder() : options.stateFolder).c_str());
  if (!CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process_))
    throw std::runtime_error("cannot start " + program + ": error " + std::to_string(GetLastError()));
  if (options.waitForWindow && !WaitUntilReady()) {
    End();
    throw std::runtime_error(program + " never became ready for a user");
  }
}

RunningTool::~RunningTool() { End(); }

void RunningTool::Kill() {
  TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, kPatienceMs);
}

// Ready as a user finds it: the main window shown, registered as a drop
// target (the mark the system puts on a registered window), and the program
// waiting for input in its message loop.
bool RunningTool::WaitUntilReady() {
  window_ = Poll([&] { return FindOwnTopLevel(nullptr, kMainCaption); }, kStartPatience);
  return window_ != nullptr &&
         WaitUntil([&] { return GetPropA(window_, kDropTargetMark) != nullptr; }) &&
         WaitForInputIdle(process_.hProcess, kPatienceMs) == 0;
}

void RunningTool::End() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kPatienceMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND RunningTool::FindOwnTopLevel(const char* className, const char* caption) const {
  TopLevelQuery query{process_.dwProcessId, className, caption};
  EnumWindows(&MatchTopLevel, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

HWND RunningTool::Control(const char* className) const {
  return FindWindowExA(window_, nullptr, className, nullptr);
}

POINT RunningTool::ClientPoint(int x, int y) const {
  POINT point{x, y};
  ClientToScreen(window_, &point);
  return point;
}

void RunningTool::TypeIntoEditBox(const std::string& text) const { TypeIntoEditBox(WideOfAnsi(text)); }

// Through the system's input queue, into the box once the window is in
// front with the box in focus, so that every key passes the program's own
// loop. The old text goes with Delete from the box's start. Each UTF-16 unit
// is a key of its own (KEYEVENTF_UNICODE), as an input method or an
// on-screen keyboard hands a character over. Shift+Home then selects what
// the box kept: no key before it selects anything, so that selection shows
// that the program has dealt with every key; End lets it go.
void RunningTool::TypeIntoEditBox(const std::wstring& text) const {
  HWND box = Control("Edit");
  ASSERT_TRUE(FocusSuffixBox(*this)) << "the suffix box never had the focus";
  SendMessageW(box, EM_SETSEL, 0, 0);
  KeyStrokes keys;
  for (std::size_t unit = WideWindowText(box).size(); unit > 0; --unit) keys.Tap(VK_DELETE);
  for (const wchar_t unit : text) keys.Type(unit);
  if (text.empty()) {
    keys.Send();
    WaitUntil([&] { return WideWindowText(box).empty(); });
    return;
  }
  keys.Press(VK_SHIFT);
  keys.Tap(VK_HOME);
  keys.Release(VK_SHIFT);
  keys.Send();
  WaitUntil([&] {
    const auto [start, end] = Selection(box);
    return start == 0 && end > 0 && end == WideWindowText(box).size();
  });
  keys.Tap(VK_END);
  keys.Send();
  WaitUntil([&] {
    const auto [start, end] = Selection(box);
    return start == end && end == WideWindowText(box).size();
  });
}

std::string RunningTool::EditBoxText() const { return WindowText(Control("Edit")); }
std::wstring RunningTool::WideEditBoxText() const { return WideWindowText(Control("Edit")); }

bool RunningTool::BoxShown(const char* caption) const {
  return FindOwnTopLevel(kBoxClass, caption) != nullptr;
}

std::optional<std::string> RunningTool::WaitForBox(const char* caption) const {
  HWND box = Poll([&] { return FindOwnTopLevel(kBoxClass, caption); });
  if (box == nullptr) return std::nullopt;
  return InOwnCodePage(WideWindowText(GetDlgItem(box, kBoxTextId)));
}

void RunningTool::DismissBox(const char* caption) const {
  if (HWND box = FindOwnTopLevel(kBoxClass, caption)) PostMessageA(box, WM_COMMAND, IDOK, 0);
}

std::optional<DWORD> RunningTool::Close() {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  return WaitForExit();
}

std::optional<DWORD> RunningTool::WaitForExit() {
  if (WaitForSingleObject(process_.hProcess, kPatienceMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

std::string RunningTool::WorkingFolder() const {
  PROCESS_BASIC_INFORMATION basic{};
  NtQueryInformationProcess(process_.hProcess, ProcessBasicInformation, &basic, sizeof basic, nullptr);
  auto read = [&](const void* at, void* into, SIZE_T size) {
    return ReadProcessMemory(process_.hProcess, at, into, size, nullptr) != 0;
  };
  // The 64-bit layouts: PEB.ProcessParameters at 0x20, and the current
  // directory's DOS path at 0x38 of the parameters.
  const char* parameters = nullptr;
  UNICODE_STRING path{};
  if (!read(reinterpret_cast<const char*>(basic.PebBaseAddress) + 0x20, &parameters, sizeof parameters) ||
      !read(parameters + 0x38, &path, sizeof path)) {
    return {};
  }
  std::vector<wchar_t> wide(path.Length / sizeof(wchar_t));
  if (!read(path.Buffer, wide.data(), path.Length)) return {};
  const int count = static_cast<int>(wide.size());
  std::string folder(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_ACP, 0, wide.data(), count, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), count, folder.data(), static_cast<int>(folder.size()),
                      nullptr, nullptr);
  return folder;
}

std::string WinePath(const char* path) {
  std::string windowsPath = path;
  for (char& c : windowsPath)
    if (c == '/') c = '\\';
  return path[0] == '/' ? "Z:" + windowsPath : windowsPath;
}

}  // namespace batch::testing
