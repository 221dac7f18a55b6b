// SPDX-License-Identifier: MIT
#include "platform/win32/Win32FileSystem.h"

#include "platform/win32/Win32WideText.h"
#include "text/PathRule.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace batch {
namespace {

// The system's own text for an error, in the user's language, without the
// line break that ends it. It is read in Unicode and kept as UTF-8: the
// user's language need not be one that the ANSI code page can spell.
MoveResult SystemMessage(DWORD error) {
  wchar_t message[512];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, message, sizeof message / sizeof *message, nullptr);
  while (length > 0 && (message[length - 1] == L'\r' || message[length - 1] == L'\n' ||
                        message[length - 1] == L' ')) {
    --length;
  }
  if (length == 0) {
    char code[64];
    std::snprintf(code, sizeof code, "错误代码 %lu", error);
    return {MoveStatus::Failed, {Text::FromBytes(code), TextCoding::Own}};
  }
  return {MoveStatus::Failed, {Text::FromBytes(Utf8Text({message, length})), TextCoding::Utf8}};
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

std::optional<EntryIdentity> Win32FileSystem::Identity(TextRef path) {
  // Told by its creation time, to the 100 ns, and by whether it is a folder:
  // one call by name, where a file ID needs the entry opened, asked and
  // closed (three round trips to a network share; under Wine a millisecond
  // a file, as it fetches the volume's serial from another process). A
  // rename keeps the creation time; another entry put at the name has its
  // own. A link is asked about itself.
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.Bytes(), GetFileExInfoStandard, &data)) return std::nullopt;
  const FILETIME born = data.ftCreationTime;
  const std::uint64_t created = (std::uint64_t{born.dwHighDateTime} << 32) | born.dwLowDateTime;
  if (created == 0) return std::nullopt;  // a disk that keeps no creation time
  return EntryIdentity{0, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 1u : 0u, created};
}

bool Win32FileSystem::MoveAnswersTaken(TextRef to) {
  // The search's wildcards, DOS ones included. None of these bytes is ever
  // the second byte of a two-byte character.
  const std::string_view name = to.View();
  if (name.find_first_of("*?<>\"") != std::string_view::npos) return false;
  return name.empty() || (name.back() != '.' && name.back() != ' ');
}

namespace {

// Whether the ANSI calls reach the path: MAX_PATH characters with the zero
// at its end. Wine lets MoveFileA make a longer name that every later call
// on it (the identity, the undo's move back) then fails to find.
bool WithinAnsiReach(TextRef path) {
  if (path.View().size() < MAX_PATH) return true;  // never more characters than bytes
  return MultiByteToWideChar(CP_ACP, 0, path.Bytes(), -1, nullptr, 0) <= MAX_PATH;
}

}  // namespace

MoveResult Win32FileSystem::RenameFile(TextRef from, TextRef to) {
  // A name that the undo could not reach is not made.
  if (!WithinAnsiReach(to)) return SystemMessage(ERROR_FILENAME_EXCED_RANGE);
  if (MoveFileA(from.Bytes(), to.Bytes()) != FALSE) {
    // A change of letter case alone may be reported done and not be (Wine
    // leaves the name as it was): only the folder's own spelling tells.
    const bool caseOnly =
        from.View() != to.View() && EqualIgnoringAsciiCase(from.View(), to.View(), kWindowsPaths.characters);
    if (caseOnly && NameOnDisk(to) != LastName(to)) {
      return {MoveStatus::Failed, {Text::FromBytes(kCaseNotChanged), TextCoding::Own}};
    }
    return {MoveStatus::Moved, {}};
  }
  // A taken name is the renaming's to answer, with another dot.
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return {MoveStatus::TargetTaken, {}};
  return SystemMessage(error);
}

}  // namespace batch
