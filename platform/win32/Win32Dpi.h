// SPDX-License-Identifier: MIT
#pragma once
// The screen's DPI as the window sees it. Windows 10 tells each window the
// DPI of its monitor; older systems, back to Windows 7, have only the one
// DPI of the screen, so the newer calls are looked up when first needed and
// the program still starts where they are missing.

#include <windows.h>

namespace batch {

// Sent by the main window to each of its controls when the window has moved
// to a screen of another DPI and taken its new place; wParam is the new DPI.
// The controls then take fonts of that DPI.
inline constexpr UINT kFollowDpi = WM_APP + 0x100;

// The DPI of the primary screen, for which the system's own fonts are made.
UINT SystemDpi();
// The DPI of the monitor the window is on.
UINT WindowDpi(HWND window);
// The stock font made for `dpi`, or nullptr when the stock font itself is
// made for it. Stock fonts are sized for the system's DPI.
HFONT CreateStockFontForDpi(int stockObject, UINT dpi);

}  // namespace batch
