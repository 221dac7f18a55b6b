// SPDX-License-Identifier: MIT
#include "platform/win32/Win32FileSystem.h"

#include "platform/win32/Win32WideText.h"
#include "text/PathRule.h"

#include <windows.h>
#include <winternl.h>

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
  // Opened for its attributes alone, which no other program's sharing mode
  // keeps out; a link is asked about itself. Asked by handle for what it
  // knows itself, without the volume's serial (see Win32Volumes).
  HANDLE entry = CreateFileA(path.Bytes(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return std::nullopt;
  FILE_BASIC_INFO times;
  FILE_STANDARD_INFO sizes;
  FILE_INTERNAL_INFORMATION number;
  IO_STATUS_BLOCK status;
  const bool known =
      GetFileInformationByHandleEx(entry, FileBasicInfo, &times, sizeof times) &&
      GetFileInformationByHandleEx(entry, FileStandardInfo, &sizes, sizeof sizes) &&
      NtQueryInformationFile(entry, &status, &number, sizeof number, FileInternalInformation) >= 0;
  CloseHandle(entry);
  if (!known) return std::nullopt;
  const Win32Volume volume = volumes_.Of(path);
  EntryFacts facts;
  facts.volume = volume.serial;
  facts.numbersLast = volume.numbersLast;
  facts.number = static_cast<std::uint64_t>(number.IndexNumber.QuadPart);
  facts.born = static_cast<std::uint64_t>(times.CreationTime.QuadPart);
  facts.size = static_cast<std::uint64_t>(sizes.EndOfFile.QuadPart);
  facts.modified = static_cast<std::uint64_t>(times.LastWriteTime.QuadPart);
  return IdentityFrom(facts);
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
