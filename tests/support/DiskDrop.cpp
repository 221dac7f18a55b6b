// SPDX-License-Identifier: MIT
#include "tests/support/DiskDrop.h"

#include "platform/NativeFileSystem.h"
#include "rename/RenameDroppedFiles.h"

namespace batch::testing {
namespace {

class TypedSuffix final : public SuffixSource {
 public:
  explicit TypedSuffix(std::string suffix) : suffix_(std::move(suffix)) {}
  Text ReadSuffix() override { return Text::FromBytes(suffix_); }

 private:
  std::string suffix_;
};

class Notices final : public CompletionNotice {
 public:
  void Show(TextRef text, TextRef) override { texts.emplace_back(text.View()); }
  std::vector<std::string> texts;
};

}  // namespace

std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix) {
  NativeFileSystem files;
  return Drop(folder.Root(), dropped, suffix, files);
}

std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files) {
  // The FileListText: one path alone, or each path followed by CR LF.
  std::string list;
  for (const std::string& name : dropped)
    list += TempFolder::PathIn(root, name) + (dropped.size() == 1 ? "" : "\r\n");
  TypedSuffix typed(suffix);
  Notices notices;
  RenameDroppedFiles(list.c_str(), {files, typed, notices, kNativePaths});
  return notices.texts;
}

}  // namespace batch::testing
