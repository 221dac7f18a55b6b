#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

namespace batch {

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
  if (MoveFileA(from.Bytes(), to.Bytes()) != FALSE) return {MoveStatus::Moved, {}};
  const DWORD error = GetLastError();
  const bool taken = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
  return {taken ? MoveStatus::TargetTaken : MoveStatus::Failed, {}};
}

}  // namespace batch
