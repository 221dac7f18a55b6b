// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Dpi.h"

namespace batch {
namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);

// Looked up once and kept. It is nullptr where user32 has no GetDpiForWindow, and WindowDpi then
// falls back to the screen's DPI.
GetDpiForWindowCall DpiForWindowCall() {
  static const auto call = reinterpret_cast<GetDpiForWindowCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return call;
}

}  // namespace

UINT SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A screen that gives no positive value counts as 96 DPI, the system's default.
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT WindowDpi(HWND window) {
  const GetDpiForWindowCall call = DpiForWindowCall();
  const UINT dpi = call != nullptr ? call(window) : 0;
  return dpi != 0 ? dpi : SystemDpi();
}

HFONT CreateStockFontForDpi(int stockObject, UINT dpi) {
  const UINT made = SystemDpi();
  LOGFONTW font{};
  if (dpi == made || GetObjectW(GetStockObject(stockObject), sizeof font, &font) == 0) return nullptr;
  // Example: a height of -12 made for 96 DPI becomes -18 at 144 DPI; MulDiv rounds and keeps the
  // sign.
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(made));
  font.lfWidth = MulDiv(font.lfWidth, static_cast<int>(dpi), static_cast<int>(made));
  return CreateFontIndirectW(&font);
}

}  // namespace batch
