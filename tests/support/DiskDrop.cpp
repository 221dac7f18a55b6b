// SPDX-License-Identifier: MIT
#include "tests/support/DiskDrop.h"

#include "tests/support/NativeFileSystem.h"
#include "shell/drop/FileListText.h"
#include "tests/support/RenameFakes.h"

namespace batch::testing {

std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix) {
  NativeFileSystem files;
  return Drop(folder.Root(), dropped, suffix, files);
}

std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files) {
  std::vector<Text> paths;
  for (const std::string& name : dropped) paths.push_back(Text::FromBytes(TempFolder::PathIn(root, name)));
  TypedSuffix typed(suffix);
  RecordedNotices notices;
  RenameDroppedFiles(FileListText(paths), {files, typed, notices, kNativePaths});
  return notices.Texts();
}

}  // namespace batch::testing
