// SPDX-License-Identifier: MIT
#include "platform/win32/MessageBoxNotice.h"

#include "platform/win32/Win32WideText.h"
#include "shell/window/Placement.h"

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

Rect RectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// A message box places itself at the centre of the screen. The next window
// that this thread activates, the box, is moved over `owner` instead, and
// its OK and Cancel buttons are named 是 and 否 where it asks.
thread_local HWND centreOver = nullptr;
thread_local HHOOK centring = nullptr;
thread_local bool asking = false;

LRESULT CALLBACK CentreOnActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && centring != nullptr) {
    UnhookWindowsHookEx(centring);
    centring = nullptr;
    auto box = reinterpret_cast<HWND>(wParam);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT boxRect, ownerRect;
    if (GetWindowRect(box, &boxRect) && GetWindowRect(centreOver, &ownerRect) &&
        GetMonitorInfoW(MonitorFromWindow(centreOver, MONITOR_DEFAULTTONEAREST), &monitor)) {
      const Point at = CentredOver(RectOf(boxRect), RectOf(ownerRect), RectOf(monitor.rcWork));
      SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (asking) {
      SetDlgItemTextW(box, IDOK, OwnWideText("是(&Y)").c_str());
      SetDlgItemTextW(box, IDCANCEL, OwnWideText("否(&N)").c_str());
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CentreNextBoxOver(HWND owner, bool asks) {
  asking = asks;
  if (owner == nullptr && !asks) return;
  centreOver = owner;
  centring = SetWindowsHookExW(WH_CBT, &CentreOnActivation, nullptr, GetCurrentThreadId());
}

}  // namespace

void MessageBoxNotice::Show(const CompletionMessage& text, TextRef caption) { ShowBox(text, caption, MB_OK); }

bool MessageBoxNotice::Ask(const CompletionMessage& question, TextRef caption) {
  return ShowBox(question, caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

int MessageBoxNotice::ShowBox(const CompletionMessage& text, TextRef caption, UINT buttons) {
  std::wstring wide;
  for (const CompletionMessage::Piece& piece : text.Pieces()) wide += WideText(piece.bytes, CodePageOf(piece.coding));
  HWND owner = window_();
  BringToFront(owner);
  CentreNextBoxOver(owner, buttons != MB_OK);
  const int answer =
      MessageBoxW(owner, wide.c_str(), OwnWideText(caption).c_str(), buttons | MB_APPLMODAL | MB_SETFOREGROUND);
  // The owner is enabled again before the box goes, so the system hands it
  // the activation; this makes sure of it where another program's window was
  // under the box, and the window then passes the keyboard on to its control
  // as on every activation.
  if (owner != nullptr) SetForegroundWindow(owner);
  return answer;
}

}  // namespace batch
