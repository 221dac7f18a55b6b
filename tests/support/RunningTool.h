// SPDX-License-Identifier: MIT
#pragma once
// The real batch-suffix.exe, started for one test and driven from outside as
// a user would: through its window, its edit box and its message boxes.

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace batch::testing {

// Every member has its own default, so that a test names only what it sets.
struct StartOptions {
  std::string arguments{};       // in the driver's code page
  std::string folder{};          // the working folder; empty: the driver's
  // Where the program keeps its undo records (its LOCALAPPDATA); empty: a
  // folder of the driver's own, made afresh for each run of the driver, so
  // that no test meets another run's records.
  std::string stateFolder{};
  bool waitForWindow = true;     // false for programs that never show it
  std::wstring wideArguments{};  // after `arguments`, any text
};

class RunningTool {
 public:
  // Starts the program and, unless told not to, waits until it is ready for
  // a user: its main window shown and taking drops and input.
  explicit RunningTool(const std::string& program, const StartOptions& options = {});
  ~RunningTool();  // ends the program if it is still running
  RunningTool(const RunningTool&) = delete;
  RunningTool& operator=(const RunningTool&) = delete;

  HWND Window() const { return window_; }
  HWND Control(const char* className) const;
  // A screen point inside the window's client area.
  POINT ClientPoint(int x, int y) const;

  // Replaces the edit box's content with typed keys: the driver's ANSI text
  // or any text, one UTF-16 unit a key, as a keyboard or an input method
  // hands it to the program. Returns once the program has taken every key.
  void TypeIntoEditBox(const std::string& text) const;
  void TypeIntoEditBox(const std::wstring& text) const;
  std::string EditBoxText() const;
  std::wstring WideEditBoxText() const;

  // The text of the program's message box with this caption, once it is
  // shown, in code page 936 as the tests' literals are; nothing when none
  // appears in time. Captions, here and below, are in code page 936 too, and
  // are compared in Unicode with what the window shows.
  std::optional<std::string> WaitForBox(const char* caption) const;
  // Presses the box's OK button.
  void DismissBox(const char* caption) const;
  bool BoxShown(const char* caption) const;

  // Asks the window to close, as its close button does; the exit code, or
  // nothing when the program has not ended in time.
  std::optional<DWORD> Close();
  std::optional<DWORD> WaitForExit();
  // Ends the program at once, as the task manager does (TerminateProcess).
  void Kill();

  // The program's working folder, read from its process parameters; it ends
  // in a backslash.
  std::string WorkingFolder() const;

 private:
  bool WaitUntilReady();
  void End();
  HWND FindOwnTopLevel(const char* className, const char* caption) const;

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// A window's text through WM_GETTEXT, which also reads other processes'
// controls: in the ANSI code page, and in UTF-16.
std::string WindowText(HWND window);
std::wstring WideWindowText(HWND window);
// Puts text in the ANSI code page on the clipboard, as a user's copy does;
// false when the clipboard could not be opened.
bool PutTextOnClipboard(const std::string& text);
// The driver's own ANSI text (a path of its temporary folder) in UTF-16.
std::wstring WideOfAnsi(std::string_view ansi);
// UTF-16 text in code page 936, the code page of the tool's own words and of
// the tests' narrow literals.
std::string InOwnCodePage(std::wstring_view wide);

// Keys as the user presses them, through the system's input queue, to
// whatever window has the keyboard: each virtual key, down (true) or up.
void PressOnForeground(const std::vector<std::pair<WORD, bool>>& keys);
// The same into the tool's suffix box, once the window is in front with the
// box in focus.
void PressKeys(const RunningTool& tool, std::initializer_list<std::pair<WORD, bool>> keys);
void PressCtrlAnd(const RunningTool& tool, WORD key);

// A path as the build or a test script gives it (where the build put a
// program, a folder the script made), made usable under Wine: Unix paths
// live on drive Z:.
std::string WinePath(const char* path);

}  // namespace batch::testing
