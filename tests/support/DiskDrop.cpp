// SPDX-License-Identifier: MIT
#include "tests/support/DiskDrop.h"

#include "rename/UndoLastBatch.h"
#include "tests/support/NativeFileSystem.h"
#include "shell/drop/FileListText.h"
#include "tests/support/RenameFakes.h"

namespace batch::testing {

std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix, UndoRecord* record) {
  NativeFileSystem files;
  return Drop(folder.Root(), dropped, suffix, files, record);
}

std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files, UndoRecord* record) {
  std::vector<Text> paths;
  for (const std::string& name : dropped) paths.push_back(Text::FromBytes(TempFolder::PathIn(root, name)));
  const Text typed = Text::FromBytes(suffix);
  RecordedNotices notices;
  RenameDroppedFiles(FileListText(paths), {typed, nullptr, record}, {files, notices, kNativePaths});
  return notices.Texts();
}

std::string Undo(UndoRecord& record) {
  NativeFileSystem files;
  RecordedNotices notices;
  UndoLastBatch(record, {files, notices, kNativePaths});
  return notices.Texts().empty() ? "" : notices.Texts().back();
}

}  // namespace batch::testing
