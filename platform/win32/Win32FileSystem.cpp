// SPDX-License-Identifier: MIT
#include "platform/win32/Win32FileSystem.h"

#include "text/PathRule.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace batch {
namespace {

// The system's own text for an error, in the user's language and the ANSI
// code page, without the line break that ends it.
Text SystemMessage(DWORD error) {
  char message[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, message, sizeof message, nullptr);
  // None of these bytes can be the second byte of a two-byte character.
  while (length > 0 && (message[length - 1] == '\r' || message[length - 1] == '\n' ||
                        message[length - 1] == ' ')) {
    --length;
  }
  if (length == 0) {
    length = static_cast<DWORD>(std::snprintf(message, sizeof message, "错误代码 %lu", error));
  }
  return Text::FromBytes(std::string_view(message, length));
}

// The name that the folder holds for `path` now, as the directory search
// spells it; empty when there is none.
std::string NameOnDisk(TextRef path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path.Bytes(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  FindClose(search);
  return found.cFileName;
}

// The last name of a path, after its last separator.
std::string_view LastName(TextRef path) {
  const std::int32_t last = LastSeparator(path, kWindowsPaths);
  return path.View().substr(static_cast<std::size_t>(last < 0 ? 0 : last));
}

}  // namespace

bool Win32FileSystem::FileExists(TextRef path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path.Bytes(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool Win32FileSystem::SameEntry(TextRef, TextRef) {
  // Windows names are case-blind already; the renaming asks only on disks
  // where that is not known.
  return false;
}

MoveResult Win32FileSystem::RenameFile(TextRef from, TextRef to) {
  if (MoveFileA(from.Bytes(), to.Bytes()) != FALSE) {
    // A change of letter case alone may be reported done and not be (Wine
    // leaves the name as it was): only the folder's own spelling tells.
    const bool caseOnly =
        from.View() != to.View() && EqualIgnoringAsciiCase(from.View(), to.View(), kWindowsPaths.characters);
    if (caseOnly && NameOnDisk(to) != LastName(to)) {
      return {MoveStatus::Failed, Text::FromBytes(kCaseNotChanged)};
    }
    return {MoveStatus::Moved, {}};
  }
  // A taken name is the renaming's to answer, with another dot.
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return {MoveStatus::TargetTaken, {}};
  return {MoveStatus::Failed, SystemMessage(error)};
}

}  // namespace batch
