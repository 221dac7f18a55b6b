// SPDX-License-Identifier: MIT
#pragma once
// The paths the program was started with. With a suffix they are renamed as
// soon as the window shows; without one they wait for Enter in the suffix
// box, and the line under the box says so. Either way they go the road of
// a paste: the drop target reads them as a dropped list and the renaming
// cannot tell the difference.

#include <memory>
#include <utility>

#include "shell/drop/DropTarget.h"
#include "shell/process/ProcessShell.h"
#include "shell/process/StartArguments.h"
#include "tool/HintLine.h"

namespace batch {

// The start's paths, offered as a dragged file list that is read once.
class StartPaths final : public DraggedData {
 public:
  explicit StartPaths(const DroppedFiles& files);

  std::int64_t Count() const {
    return static_cast<std::int64_t>(files_.paths.size() + files_.leftOut.size());
  }

  bool Offers(DropKind kind) override { return kind == DropKind::Files && Count() > 0; }
  std::optional<Text> ReadText(DropKind) override { return std::nullopt; }
  // Hands the paths over: none wait any more.
  std::optional<DroppedFiles> ReadFileList() override { return std::exchange(files_, {}); }

 private:
  DroppedFiles files_;
};

// Registers Enter's command (WindowCommand::RenameWaiting), which renames
// the waiting paths once; with the suffix box empty, only a second Enter
// does, after the line has asked and nothing has been typed or dropped. Returns what the main window's Created handler
// calls to take the start request in: the suffix into the box, and the
// paths either handed to the drop target or set waiting.
std::function<void()> WireStartPaths(ProcessShell& shell, const std::shared_ptr<HintLine>& hint,
                                     const StartRequest& start);

}  // namespace batch
