// SPDX-License-Identifier: MIT
#include "platform/win32/Win32SendTo.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/ComRef.h"
#include "platform/win32/Win32UndoMenu.h"
#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

// Stays all null until OfferSendToItem is called; AddSendToItem and UpdateSendToItem test its add
// text and do nothing while it is null.
SendToWords offered;

// GetModuleFileNameW returns the buffer's size when the path was cut short, so the buffer doubles
// until the length fits. For example, a 300-character path gives 260 at first; the buffer grows to
// 520, the call returns 300, and the string is cut to 300.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

ComRef<IShellLinkW> NewShellLink() {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    // Set to null on failure so the ComRef holds nothing; WithFile and ToggleSendToShortcut check
    // for null.
    link = nullptr;
  }
  return ComRef<IShellLinkW>(link);
}

// Loads or saves the shortcut file through the link's IPersistFile.
bool WithFile(IShellLinkW* link, const std::wstring& path, bool save) {
  IPersistFile* file = nullptr;
  if (link == nullptr || FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    return false;
  }
  const ComRef<IPersistFile> held(file);
  return SUCCEEDED(save ? file->Save(path.c_str(), TRUE) : file->Load(path.c_str(), STGM_READ));
}

}  // namespace

void OfferSendToItem(const SendToWords& words) { offered = words; }

std::wstring SendToShortcutPath() {
  PWSTR folder = nullptr;
  std::wstring path;
  // KF_FLAG_CREATE makes the Send To folder if it is missing; on failure the path stays empty,
  // which callers take as no shortcut.
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_SendTo, KF_FLAG_CREATE, nullptr, &folder))) {
    path = std::wstring(folder) + L"\\" + OwnWideText(offered.shortcutName);
  }
  // The folder string is freed whether or not the call succeeded; freeing null does nothing.
  CoTaskMemFree(folder);
  return path;
}

bool SendToShortcutPointsHere() {
  const std::wstring path = SendToShortcutPath();
  // The file is checked first, so no shell link object is made when there is nothing to read.
  if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  ComRef<IShellLinkW> link = NewShellLink();
  if (!WithFile(link.get(), path, false)) return false;
  wchar_t target[MAX_PATH * 4] = L"";
  // SLGP_RAWPATH returns the stored target without expanding environment strings, so it can be
  // compared with the program's path as it is.
  if (FAILED(link->GetPath(target, static_cast<int>(std::size(target)), nullptr, SLGP_RAWPATH))) return false;
  const std::wstring program = ProgramPath();
  // Ordinal and case-insensitive (TRUE), since Windows paths match regardless of case.
  return CompareStringOrdinal(target, -1, program.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The mask drops the low four bits the system uses; for example 0x0123 & 0xFFF0 gives 0x0120.
bool IsSendToCommand(WPARAM command) { return (command & 0xFFF0) == kSendToCommand; }

void AddSendToItem(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (menu == nullptr || offered.add == nullptr) return;
  // Beside the undo, above the separator from the items that move, size
  // and close the window.
  const UINT at = GetMenuItemID(menu, 0) == kUndoBatchCommand ? 1 : 0;
  InsertMenuW(menu, at, MF_BYPOSITION | MF_STRING, kSendToCommand, OwnWideText(offered.add).c_str());
}

void UpdateSendToItem(HMENU systemMenu) {
  if (offered.add == nullptr) return;
  // The shortcut is checked each time the menu opens, so one added or deleted outside the program
  // is shown correctly.
  const std::wstring text = OwnWideText(SendToShortcutPointsHere() ? offered.remove : offered.add);
  ModifyMenuW(systemMenu, kSendToCommand, MF_BYCOMMAND | MF_STRING, kSendToCommand, text.c_str());
}

void ToggleSendToShortcut() {
  const std::wstring path = SendToShortcutPath();
  if (path.empty()) return;
  if (SendToShortcutPointsHere()) {
    DeleteFileW(path.c_str());
    return;
  }
  // A shortcut of that name pointing elsewhere is the user's: replaced by
  // one to this copy of the program, as the item says.
  ComRef<IShellLinkW> link = NewShellLink();
  if (link == nullptr) return;
  const std::wstring program = ProgramPath();
  link->SetPath(program.c_str());
  // The working directory is the program's folder, everything before the last backslash; for
  // example, C:\Tools\batch.exe gives C:\Tools.
  link->SetWorkingDirectory(program.substr(0, program.find_last_of(L'\\')).c_str());
  // The result is not checked; the next menu opening shows which state the shortcut is in.
  WithFile(link.get(), path, true);
}

}  // namespace batch
