// SPDX-License-Identifier: MIT
#pragma once
// Dragged data as a test scripts it: which kinds it offers, which it then
// delivers, and the file list it holds. With a log, every question the drop
// target asks is written there in order: "offers text", "read files".

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/drop/DropTarget.h"

namespace batch::testing {

using Log = std::vector<std::string>;

inline const char* KindName(DropKind kind) {
  static const char* const kNames[] = {"text", "html", "url", "files"};
  return kNames[static_cast<int>(kind)];
}

class ScriptedData final : public DraggedData {
 public:
  // A file list and nothing else, as every platform's reader hands a drop
  // of files to the drop target.
  explicit ScriptedData(std::vector<std::string> paths)
      : ScriptedData(nullptr, {DropKind::Files}, {DropKind::Files}, std::move(paths)) {}
  ScriptedData(Log* log, std::set<DropKind> offered, std::set<DropKind> delivered,
               std::vector<std::string> paths = {"C:\\a.txt"})
      : log_(log), offered_(std::move(offered)), delivered_(std::move(delivered)), paths_(std::move(paths)) {}

  bool Offers(DropKind kind) override {
    Note(std::string("offers ") + KindName(kind));
    return offered_.count(kind) > 0;
  }
  std::optional<Text> ReadText(DropKind kind) override {
    Note(std::string("read ") + KindName(kind));
    if (!delivered_.count(kind)) return std::nullopt;
    return Text::FromBytes(std::string("<") + KindName(kind) + ">");
  }
  std::optional<DroppedFiles> ReadFileList() override {
    Note("read files");
    if (!delivered_.count(DropKind::Files)) return std::nullopt;
    DroppedFiles files;
    files.paths.reserve(paths_.size());
    for (const std::string& path : paths_) files.paths.push_back(Text::FromBytes(path));
    for (const auto& [item, position] : leftOut) {
      files.leftOut.emplace_back(CodedText{Text::FromBytes(item), TextCoding::System}, Text::FromBytes("why"),
                                 position);
    }
    if (afterRead) afterRead();
    return files;
  }

  // Items the reader left out, with the number of paths before each.
  std::vector<std::pair<std::string, std::int32_t>> leftOut;
  // Runs once the list has been read.
  std::function<void()> afterRead;

 private:
  void Note(std::string step) {
    if (log_ != nullptr) log_->push_back(std::move(step));
  }
  Log* log_;
  std::set<DropKind> offered_, delivered_;
  std::vector<std::string> paths_;
};

}  // namespace batch::testing
