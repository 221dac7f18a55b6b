// SPDX-License-Identifier: MIT
#include "tests/support/RunningTool.h"

#include <winternl.h>

#include <cstring>
#include <stdexcept>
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

// Keys as the user presses them, through the system's input queue, into the
// tool's suffix box once the window is in front with the box in focus.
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
  SetForegroundWindow(tool.Window());
  if (WaitUntil(focused, std::chrono::seconds(3))) return true;
  RECT box{};
  GetWindowRect(tool.Control("Edit"), &box);
  SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  INPUT click[2] = {};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof click[0]);
  return WaitUntil(focused);
}

void PressKeys(const RunningTool& tool, std::initializer_list<std::pair<WORD, bool>> keys) {
  ASSERT_TRUE(FocusSuffixBox(tool)) << "the suffix box never had the focus";
  for (const auto& [key, down] : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
  }
}

void PressCtrlAnd(const RunningTool& tool, WORD key) {
  PressKeys(tool, {{VK_CONTROL, true}, {key, true}, {key, false}, {VK_CONTROL, false}});
}
RunningTool::RunningTool(const std::string& program, const StartOptions& options) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string commandLine = "\"" + program + "\" " + options.arguments;
  // The program inherits it with the rest of the driver's environment.
  SetEnvironmentVariableA("LOCALAPPDATA",
                          (options.stateFolder.empty() ? DriverStateFolder() : options.stateFolder).c_str());
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      options.folder.empty() ? nullptr : options.folder.c_str(), &startup,
                      &process_))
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

// Each character arrives whole, in UTF-16, as a keyboard or an input method
// hands it to the box, whatever code page the program has.
void RunningTool::TypeIntoEditBox(const std::string& text) const { TypeIntoEditBox(WideOfAnsi(text)); }

void RunningTool::TypeIntoEditBox(const std::wstring& text) const {
  HWND box = Control("Edit");
  SendMessageW(box, EM_SETSEL, 0, -1);
  SendMessageW(box, WM_CHAR, VK_BACK, 0);
  for (const wchar_t unit : text) SendMessageW(box, WM_CHAR, unit, 0);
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

std::string ProgramPath(const char* builtPath) {
  std::string path = builtPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return builtPath[0] == '/' ? "Z:" + path : path;
}

}  // namespace batch::testing
