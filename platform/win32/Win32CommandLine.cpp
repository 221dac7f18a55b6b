// SPDX-License-Identifier: MIT
#include "platform/win32/Win32CommandLine.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/win32/OleDraggedData.h"
#include "platform/win32/Win32WideText.h"

namespace batch {
namespace {

constexpr const char* kWindowsUsage =
    "用法：batch-suffix.exe [--suffix=后缀] [--] [路径...]\r\n\r\n"
    "给出的路径在窗口中等待：输入新后缀后按回车键即改名；关闭窗口则什么也不改。\r\n"
    "给出 --suffix=后缀 时，窗口一出现就改为这个后缀，按 Ctrl+Z 可以撤销。\r\n"
    "相对路径从启动时的文件夹算起；-- 之后的每个参数都是路径。\r\n\r\n"
    "为了能用 Ctrl+Z 撤销（程序出错后也能），最近 20 次改名记录在 %LOCALAPPDATA%\\batch-suffix 里；"
    "删除这个文件夹即清除全部记录。";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// A drive letter, a colon and a separator, or two separators (UNC, \\?\).
bool IsFull(std::wstring_view path) {
  return (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2])) ||
         (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
}

// Whether a name of the path, other than "." and "..", ends in a dot or a
// space: Win32 would drop them while making the path full, and so name
// another file.
bool HasNameEndingInDotOrSpace(std::wstring_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::wstring_view name = path.substr(start, end - start);
    if (!name.empty() && name != L"." && name != L".." && (name.back() == L'.' || name.back() == L' ')) return true;
    start = end + 1;
  }
  return false;
}

std::wstring CurrentFolder() {
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

// A relative path from the working folder. One with a name that ends in a
// dot or a space is only joined, so that the drop reader names it for that.
std::wstring FullPath(const std::wstring& path) {
  if (path.empty() || IsFull(path)) return path;
  if (HasNameEndingInDotOrSpace(path)) {
    std::wstring folder = CurrentFolder();
    if (!folder.empty() && !IsSeparator(folder.back())) folder.push_back(L'\\');
    return folder + path;
  }
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  // A folder typed with a separator after it is the folder; a root stays one.
  while (full.size() > 3 && IsSeparator(full.back())) full.pop_back();
  return full;
}

// The paths as a shell's dropped list: a DROPFILES header and the wide
// names, each ended by a zero, the list by another.
HGLOBAL DroppedList(const std::vector<std::wstring>& paths) {
  std::size_t units = 1;
  for (const std::wstring& path : paths) units += path.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + units * sizeof(wchar_t));
  if (block == nullptr) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(header + 1);
  for (const std::wstring& path : paths) {
    std::memcpy(at, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    at += path.size() + 1;
  }
  GlobalUnlock(block);
  return block;
}

// The suffix up to its first character that the code page cannot hold
// exactly: a look-alike ("?" for an emoji in code page 936) would be
// another suffix. Only a process in a code page other than UTF-8 (Windows
// before 1903) meets such a character.
std::string SuffixInCodePage(std::wstring_view suffix) {
  std::string held;
  for (std::size_t at = 0; at < suffix.size();) {
    const std::size_t units = IS_HIGH_SURROGATE(suffix[at]) && at + 1 < suffix.size() ? 2 : 1;
    const std::wstring_view character = suffix.substr(at, units);
    const std::string bytes = NarrowText(character, CP_ACP);
    if (WideText(bytes, CP_ACP) != character) break;
    held += bytes;
    at += units;
  }
  return held;
}

void ShowInfoBox(const std::wstring& text) {
  MessageBoxW(nullptr, text.c_str(), OwnWideText("信息：").c_str(), MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8Text(wide[i]));
  LocalFree(wide);
  return arguments;
}

DroppedFiles WindowsStartFiles(std::span<const std::string> paths) {
  std::vector<std::wstring> full;
  std::vector<std::int32_t> empties;  // positions in the list of the empty arguments
  for (const std::string& path : paths) {
    if (path.empty()) {
      empties.push_back(static_cast<std::int32_t>(full.size()));
      continue;
    }
    full.push_back(FullPath(WideText(path, CP_UTF8)));
  }
  DroppedFiles files;
  if (HGLOBAL list = DroppedList(full)) {
    files = ReadDroppedPaths(static_cast<HDROP>(list));
    GlobalFree(list);
  }
  for (const std::int32_t position : empties) {
    files.leftOut.emplace_back(CodedText{Text::FromBytes(""), TextCoding::System}, Text::FromBytes(kEmptyPath),
                               position);
  }
  std::stable_sort(files.leftOut.begin(), files.leftOut.end(),
                   [](const LeftOutItem& a, const LeftOutItem& b) { return a.position < b.position; });
  return files;
}

StartRequest WindowsStartRequest(const StartArguments& start) {
  StartRequest request{.files = WindowsStartFiles(start.paths)};
  if (start.suffix) request.suffix = SuffixInCodePage(WideText(*start.suffix, CP_UTF8));
  return request;
}

int AnswerInBox(const StartArguments& start, const char* version) {
  switch (start.answer) {
    case StartAnswer::OpenWindow: return 0;
    case StartAnswer::Version: ShowInfoBox(L"batch-suffix " + WideText(version, CP_UTF8)); return 0;
    case StartAnswer::Help: ShowInfoBox(OwnWideText(kWindowsUsage)); return 0;
    case StartAnswer::UnknownOption:
      ShowInfoBox(OwnWideText("未知选项：") + WideText(start.unknownOption, CP_UTF8) + L"\r\n\r\n" +
                  OwnWideText(kWindowsUsage));
      return 2;
  }
  return 0;
}

}  // namespace batch
