// SPDX-License-Identifier: MIT
// What the drive scripts ask of a Wine virtual desktop, where X sees only
// the desktop itself; each answer is the exit code, 0 for yes:
//   desktop-probe.exe DESKTOP shown TITLE [X Y]  a visible top-level window
//                                                of that title (at that
//                                                screen point)
//   desktop-probe.exe DESKTOP menu-shown         a menu open
//   desktop-probe.exe DESKTOP files-copied       files on the clipboard

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string_view>

namespace {

bool Shown(const wchar_t* title, const wchar_t* x, const wchar_t* y) {
  const HWND window = FindWindowW(nullptr, title);
  if (window == nullptr || !IsWindowVisible(window)) return false;
  if (x == nullptr) return true;
  RECT place{};
  GetWindowRect(window, &place);
  return place.left == std::wcstol(x, nullptr, 10) && place.top == std::wcstol(y, nullptr, 10);
}

}  // namespace

int main() {
  int count = 0;
  // The wide command line: Wine hands a title over whole, in any code page.
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 3) return 2;
  // Windows are found only on the desktop of the asking thread.
  const HDESK desktop = OpenDesktopW(arguments[1], 0, FALSE, GENERIC_ALL);
  if (desktop == nullptr || !SetThreadDesktop(desktop)) return 2;
  const std::wstring_view question = arguments[2];
  if (question == L"shown" && (count == 4 || count == 6)) {
    return Shown(arguments[3], count == 6 ? arguments[4] : nullptr, count == 6 ? arguments[5] : nullptr) ? 0 : 1;
  }
  if (question == L"menu-shown" && count == 3) {
    const HWND menu = FindWindowW(L"#32768", nullptr);  // the class of every popup menu
    return menu != nullptr && IsWindowVisible(menu) ? 0 : 1;
  }
  if (question == L"files-copied" && count == 3) return IsClipboardFormatAvailable(CF_HDROP) ? 0 : 1;
  return 2;
}
