// SPDX-License-Identifier: MIT
#include "platform/win32/Win32VolumeNumbering.h"

#include <algorithm>
#include <cwchar>

namespace batch {

bool Win32VolumeNumbering::NumbersLast(HANDLE entry, DWORD serial) {
  const auto found = std::find_if(known_.begin(), known_.end(), [&](const Known& k) { return k.serial == serial; });
  if (found != known_.end()) return found->numbersLast;
  wchar_t system[MAX_PATH + 1] = L"";
  // A volume that does not say is taken at its numbers, as NTFS is.
  GetVolumeInformationByHandleW(entry, nullptr, 0, nullptr, nullptr, nullptr, system, MAX_PATH + 1);
  const bool fat = std::wcsncmp(system, L"FAT", 3) == 0 || std::wcscmp(system, L"exFAT") == 0;
  known_.push_back({serial, !fat});
  return !fat;
}

}  // namespace batch
