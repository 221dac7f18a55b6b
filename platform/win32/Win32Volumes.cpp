// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Volumes.h"

#include <algorithm>
#include <cwchar>

#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

// The part of the path that names its volume's root, with the separator
// after it: "C:\", "\\server\share\", and either behind "\\?\"; empty for a
// relative path, whose root is the current folder's.
std::wstring RootOf(const std::wstring& path) {
  std::size_t from = 0;
  bool share = path.rfind(L"\\\\", 0) == 0;
  if (path.rfind(L"\\\\?\\", 0) == 0) {
    from = 4;
    share = path.compare(4, 4, L"UNC\\") == 0;
    if (share) from = 8;
  } else if (share) {
    from = 2;
  }
  if (!share) return path.size() >= from + 3 && path[from + 1] == L':' ? path.substr(0, from + 3) : std::wstring{};
  // Past the server's name and the share's.
  const std::size_t server = path.find(L'\\', from);
  const std::size_t end = server == std::wstring::npos ? server : path.find(L'\\', server + 1);
  return end == std::wstring::npos ? path + L"\\" : path.substr(0, end + 1);
}

}  // namespace

Win32Volume Win32Volumes::Of(TextRef path) {
  const std::wstring root = RootOf(WideText(path.View(), CP_ACP));
  const ULONGLONG now = GetTickCount64();
  auto found = std::find_if(known_.begin(), known_.end(), [&](const Known& k) { return k.root == root; });
  if (found != known_.end() && now - found->askedAt < kKnownFor) return found->volume;
  Win32Volume volume;
  wchar_t system[MAX_PATH + 1] = L"";
  // A volume that does not say is taken at its numbers, as NTFS is.
  GetVolumeInformationW(root.empty() ? nullptr : root.c_str(), nullptr, 0, &volume.serial, nullptr, nullptr, system,
                        MAX_PATH + 1);
  volume.numbersLast = std::wcsncmp(system, L"FAT", 3) != 0 && std::wcscmp(system, L"exFAT") != 0;
  if (found == known_.end()) found = known_.insert(known_.end(), Known{root, {}, 0});
  found->volume = volume;
  found->askedAt = now;
  return volume;
}

}  // namespace batch
