// SPDX-License-Identifier: MIT
#pragma once
// The system menu's item that puts the program into the user's Send To menu
// (a shortcut to this .exe in FOLDERID_SendTo), and takes it out again
// while that shortcut exists and points here. Nothing else is written: no
// registry entry, no shell extension.

#include <windows.h>

#include <string>

namespace batch {

// The item's command, as WM_SYSCOMMAND brings it (its low four bits are
// the system's own).
inline constexpr UINT kSendToCommand = 0x0120;

// The item's two texts and the shortcut's name, in the program's own words.
struct SendToWords {
  const char* add = nullptr;
  const char* remove = nullptr;
  const char* shortcutName = nullptr;
};

// The program offers the item; without this call the windows have none.
void OfferSendToItem(const SendToWords& words);

// The shortcut's full path in the user's Send To folder; empty without one.
std::wstring SendToShortcutPath();
// Whether the shortcut exists and its target is this program.
bool SendToShortcutPointsHere();

bool IsSendToCommand(WPARAM command);
// Under the undo item, where one was offered.
void AddSendToItem(HWND window);
// The item's text as the system menu opens: which of the two it does now.
void UpdateSendToItem(HMENU systemMenu);
// Makes the shortcut, or removes it when it points here.
void ToggleSendToShortcut();

}  // namespace batch
