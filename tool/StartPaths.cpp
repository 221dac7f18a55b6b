// SPDX-License-Identifier: MIT
#include "tool/StartPaths.h"

#include "tool/MainWindow.h"

namespace batch {
namespace {

// The window's own drop target takes the paths as it takes a paste.
bool HandToDropTarget(ProcessShell& shell, StartPaths& paths) {
  auto* drop = dynamic_cast<DropTarget*>(shell.FindComponent(kMainWindowId, kDropTargetId));
  return drop != nullptr && drop->PasteFiles(paths);
}

Text Copy(TextRef text) { return Text::FromBytes(text.View()); }

}  // namespace

StartPaths::StartPaths(const DroppedFiles& files) {
  for (const Text& path : files.paths) files_.paths.push_back(Copy(path));
  for (const LeftOutItem& item : files.leftOut) {
    files_.leftOut.push_back({{Copy(item.item.text), item.item.coding}, Copy(item.reason), item.position});
  }
}

std::function<void()> WireStartPaths(ProcessShell& shell, const std::shared_ptr<HintLine>& hint,
                                     const StartRequest& start) {
  const auto waiting = std::make_shared<StartPaths>(start.files);
  shell.RegisterCommand(WindowCommand::RenameWaiting, {
      .state = [&shell, waiting] {
        const bool some = waiting->Count() > 0;
        return CommandState{.enabled = some && !shell.WorkQueuedOrRunning(), .claimsKey = some};
      },
      .run = [&shell, hint, waiting] {
        // An empty box strips every suffix: a slip of the finger on Return
        // must not do that to thousands of files, so the first Return asks.
        if (shell.ComponentText(kMainWindowId, kSuffixBoxId).View().empty() && !hint->Asking()) {
          hint->AskToStrip();
          return;
        }
        HandToDropTarget(shell, *waiting);
        hint->SetWaiting(waiting->Count());
      },
  });
  const std::optional<std::string> suffix = start.suffix;
  return [&shell, hint, waiting, suffix] {
    if (waiting->Count() == 0 && !suffix) return;
    if (!suffix) {
      hint->SetWaiting(waiting->Count());
      if (Component* box = shell.FindComponent(kMainWindowId, kSuffixBoxId)) {
        box->WatchEdits([hint] { hint->StartOver(); });
      }
      return;
    }
    if (Component* box = shell.FindComponent(kMainWindowId, kSuffixBoxId)) box->SetLiveText(suffix->c_str());
    // Queued: the renames run from the window's loop, once it shows.
    HandToDropTarget(shell, *waiting);
  };
}

}  // namespace batch
