// SPDX-License-Identifier: MIT
#pragma once
// Dragged data that offers and delivers one file list, and nothing else: a
// drop of files as every platform's adapter hands it to the drop target.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/drop/DropTarget.h"

namespace batch::testing {

class FileListData final : public DraggedData {
 public:
  explicit FileListData(std::vector<std::string> paths) : paths_(std::move(paths)) {}

  bool Offers(DropKind kind) override { return kind == DropKind::Files; }
  std::optional<Text> ReadText(DropKind) override { return std::nullopt; }
  std::optional<DroppedFiles> ReadFileList() override {
    DroppedFiles files;
    files.paths.reserve(paths_.size());
    for (const std::string& path : paths_) files.paths.push_back(Text::FromBytes(path));
    return files;
  }

 private:
  std::vector<std::string> paths_;
};

}  // namespace batch::testing
