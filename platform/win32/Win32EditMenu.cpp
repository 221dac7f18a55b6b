// SPDX-License-Identifier: MIT
#include "platform/win32/Win32EditMenu.h"

#include <windowsx.h>

#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

// Command ids of the menu. kNone is 0, which TrackPopupMenu with TPM_RETURNCMD gives back when
// nothing is chosen. Recent suffixes take ids from kFirstRecent upward, so the third one gets
// 0x102 and the default case turns it back into index 2; the fixed items all stay below 0x100.
enum Item : UINT { kNone, kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll, kClearRecent, kFirstRecent = 0x100 };

void Append(HMENU menu, UINT item, CodedRef label, bool enabled) {
  // Each label is widened from the code page its coding names, so labels in the tool's own bytes
  // and in UTF-8 both reach the menu as UTF-16.
  AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item,
              WideText(label.text.View(), CodePageOf(label.coding)).c_str());
}

void AppendOwn(HMENU menu, UINT item, const char* label, bool enabled) {
  Append(menu, item, {label, TextCoding::Own}, enabled);
}

// The recent suffixes as a submenu, and their clearing, where the window
// has them.
void AppendRecentSuffixes(HMENU menu, WindowObserver& observer, ComponentId window) {
  const char* recent = observer.CommandLabel(WindowCommand::RecallSuffix);
  const char* clear = observer.CommandLabel(WindowCommand::ClearRecentSuffixes);
  // Both labels must come from the observer; a window lacking either gets neither the submenu nor
  // the clearing item, and no separator either.
  if (recent == nullptr || clear == nullptr) return;
  HMENU choices = CreatePopupMenu();
  const std::vector<CodedText> items = observer.ChoicesOf(window, WindowCommand::RecallSuffix);
  // Index i in the observer's list becomes id kFirstRecent + i, which the default case of
  // ShowEditMenu maps back.
  for (UINT i = 0; i < items.size(); ++i) Append(choices, kFirstRecent + i, items[i], true);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // The submenu is still shown when the list is empty, only greyed.
  AppendMenuW(menu, MF_POPUP | (items.empty() ? MF_GRAYED : MF_ENABLED), reinterpret_cast<UINT_PTR>(choices),
              OwnWideText(recent).c_str());
  AppendOwn(menu, kClearRecent, clear, observer.StateOf(window, WindowCommand::ClearRecentSuffixes).enabled);
}

// The menu key opens the menu near the box's top-left corner.
POINT MenuPlace(HWND box, LPARAM at) {
  // -1 means the menu key; any other value carries screen coordinates, and GET_X_LPARAM keeps them
  // signed for monitors left of or above the primary one.
  if (at != -1) return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  RECT place;
  GetWindowRect(box, &place);
  // Four pixels in from the box's left edge, just below its bottom edge.
  return {place.left + 4, place.bottom};
}

}  // namespace

void ShowEditMenu(HWND box, LPARAM at, WindowObserver& observer, ComponentId window) {
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto length = static_cast<DWORD>(GetWindowTextLengthW(box));
  const bool writable = !(GetWindowLongW(box, GWL_STYLE) & ES_READONLY), selected = start != end;
  // Files on the clipboard are pasted as dropped files are.
  const bool pastable = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_HDROP);

  HMENU menu = CreatePopupMenu();
  // Undo is offered only while the box is writable and reports something to undo.
  AppendOwn(menu, kUndo, "撤消(&U)", writable && SendMessageW(box, EM_CANUNDO, 0, 0));
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendOwn(menu, kCut, "剪切(&T)", writable && selected);
  AppendOwn(menu, kCopy, "复制(&C)", selected);
  AppendOwn(menu, kPaste, "粘贴(&P)", writable && pastable);
  AppendOwn(menu, kDelete, "删除(&D)", writable && selected);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // Greyed when the box is empty or already wholly selected: with length 5, a selection of 0..5
  // greys it, while 1..5 leaves it enabled.
  AppendOwn(menu, kSelectAll, "全选(&A)", length > 0 && (start > 0 || end < length));
  AppendRecentSuffixes(menu, observer, window);

  const POINT place = MenuPlace(box, at);
  // TPM_RETURNCMD hands back the choice instead of posting WM_COMMAND, and TPM_NONOTIFY keeps menu
  // notifications away from the box, so the switch below does all the work.
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, place.x, place.y, 0, box, nullptr));
  // Safe to destroy before acting: the chosen id is already held.
  DestroyMenu(menu);  // its submenu with it
  switch (chosen) {
    case kNone: return;
    case kUndo: SendMessageW(box, WM_UNDO, 0, 0); return;
    case kCut: SendMessageW(box, WM_CUT, 0, 0); return;
    case kCopy: SendMessageW(box, WM_COPY, 0, 0); return;
    // Sent as a message so the box's own WM_PASTE handling, clipboard files included, decides what
    // is pasted.
    case kPaste: SendMessageW(box, WM_PASTE, 0, 0); return;
    case kDelete: SendMessageW(box, WM_CLEAR, 0, 0); return;
    case kSelectAll: SendMessageW(box, EM_SETSEL, 0, -1); return;
    case kClearRecent: observer.RunCommand(window, WindowCommand::ClearRecentSuffixes); return;
    // Any other id is a recent suffix; subtracting kFirstRecent gives its index in the observer's
    // list.
    default: observer.Choose(window, WindowCommand::RecallSuffix, chosen - kFirstRecent); return;
  }
}

}  // namespace batch
