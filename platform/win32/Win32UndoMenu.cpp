// SPDX-License-Identifier: MIT
#include "platform/win32/Win32UndoMenu.h"

#include "platform/win32/Win32WideText.h"

namespace batch {

// The mask drops the low four bits the system sets, so 0x0110 to 0x011F all match.
bool IsUndoBatchCommand(WPARAM command) { return (command & 0xFFF0) == kUndoBatchCommand; }

void AddUndoBatchItem(HWND window, const char* label) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (menu == nullptr) return;
  // On top, apart from the items that move, size and close the window.
  const std::wstring item = OwnWideText(label) + L"\tCtrl+Z";
  // Starts greyed until ShowUndoBatchItem enables it; AddSendToItem looks for this command at
  // position 0 to place its item after it.
  InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, kUndoBatchCommand, item.c_str());
  InsertMenuW(menu, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void ShowUndoBatchItem(HMENU systemMenu, const CommandState& state, const char* label) {
  // The fallback label is used only when the state gives none; each piece of the state's label is
  // converted from its own code page.
  std::wstring item = state.label.empty() ? OwnWideText(label) : std::wstring();
  for (const CodedText& piece : state.label) item += WideText(piece.text.View(), CodePageOf(piece.coding));
  item += L"\tCtrl+Z";
  ModifyMenuW(systemMenu, kUndoBatchCommand, MF_BYCOMMAND | MF_STRING | (state.enabled ? MF_ENABLED : MF_GRAYED),
              kUndoBatchCommand, item.c_str());
}

}  // namespace batch
