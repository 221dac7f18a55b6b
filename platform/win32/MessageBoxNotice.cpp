// SPDX-License-Identifier: MIT
#include "platform/win32/MessageBoxNotice.h"

#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

// A process that has just taken a drop or a key press may take the
// foreground; where the system refuses, the task-bar button flashes until
// the user comes to the window.
void BringToFront(HWND window) {
  if (window == nullptr || SetForegroundWindow(window)) return;
  FLASHWINFO flash{sizeof flash, window, FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0};
  FlashWindowEx(&flash);
}

}  // namespace

void MessageBoxNotice::Show(const CompletionMessage& text, TextRef caption) {
  std::wstring wide;
  for (const CompletionMessage::Piece& piece : text.Pieces()) wide += WideText(piece.bytes, CodePageOf(piece.coding));
  BringToFront(window_());
  MessageBoxW(nullptr, wide.c_str(), OwnWideText(caption).c_str(), MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
  // Enabled again only now: the window takes the activation back, and passes
  // the keyboard focus on to its control as on every activation.
  if (HWND window = window_()) SetForegroundWindow(window);
}

}  // namespace batch
