// SPDX-License-Identifier: MIT
#include "platform/win32/Win32RecentSuffixFile.h"

#include <windows.h>

#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

constexpr const wchar_t* kFileName = L"\\recent-suffixes";
// Far more than a list of ten suffixes takes: a larger file is none of ours.
constexpr LONGLONG kLargestFile = 4096;

bool WriteAll(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size() && FlushFileBuffers(file);
}

}  // namespace

std::optional<std::string> Win32RecentSuffixFile::Read() {
  if (folder_.empty()) return std::nullopt;
  // Shared for deletion too, so that another window's write can replace
  // the file while it is read here.
  HANDLE file = CreateFileW((folder_ + kFileName).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart <= kLargestFile) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) got = 0;
    bytes.resize(got);
  }
  CloseHandle(file);
  return bytes;
}

bool Win32RecentSuffixFile::Write(std::string_view bytes) {
  if (folder_.empty()) return false;
  const std::wstring path = folder_ + kFileName;
  const std::wstring fresh = path + L".new-" + std::to_wstring(GetCurrentProcessId());
  // The file takes the state folder's access, which is the user's alone.
  HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes);
  CloseHandle(file);
  if (written && MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(fresh.c_str());
  return false;
}

std::string Win32RecentSuffixFile::Stored(TextRef suffix) { return Utf8Text(WideText(suffix.View(), CP_ACP)); }

std::optional<Text> Win32RecentSuffixFile::Recalled(std::string_view stored) {
  const std::optional<std::wstring> wide = ExactWideText(stored, CP_UTF8);
  if (!wide) return std::nullopt;
  const std::string narrow = NarrowText(*wide, CP_ACP);
  // A character the code page lacks would come back as another.
  if (ExactWideText(narrow, CP_ACP) != wide) return std::nullopt;
  return Text::FromBytes(narrow);
}

}  // namespace batch
