// SPDX-License-Identifier: MIT
#include "tool/WireTool.h"

#include <optional>

#include "shell/drop/DropTarget.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

class EditBoxSuffix final : public SuffixSource {
 public:
  explicit EditBoxSuffix(ProcessShell& shell) : shell_(shell) {}
  Text ReadSuffix() override { return shell_.ComponentText(kMainWindowId, kSuffixBoxId); }

 private:
  ProcessShell& shell_;
};

// Pasting files is as good as dropping them, but the visible hint speaks only
// of the drag: screen readers hear of both.
void DescribeSuffixBox(ProcessShell& shell) {
  if (Component* box = shell.FindComponent(kMainWindowId, kSuffixBoxId)) {
    box->SetAccessibleDescription(kSuffixBoxDescription);
  }
}

// The main window's drop target, while the window lives.
DropTarget* MainDropTarget(ProcessShell& shell) {
  return dynamic_cast<DropTarget*>(shell.FindComponent(kMainWindowId, kDropTargetId));
}

}  // namespace

void AttachDropTarget(ProcessShell& shell) {
  if (DropTarget* drop = MainDropTarget(shell)) drop->RegisterDropWindow(shell.WindowHandle(kMainWindowId));
}

FilePaste PasteIntoDropTarget(ProcessShell& shell) {
  return [&shell](DraggedData& clipboard) {
    DropTarget* drop = MainDropTarget(shell);
    return drop != nullptr && drop->PasteFiles(clipboard);
  };
}

void WireTool(ProcessShell& shell, const PlatformParts& parts) {
  shell.RegisterComponentType(ComponentType::Label, parts.label);
  shell.RegisterComponentType(ComponentType::EditBox, parts.editBox);
  shell.RegisterComponentType(ComponentType::DropTarget, parts.dropTarget);
  shell.RegisterHandler(kAttachDropTargetHandler,
                        [&shell](TextRef, std::span<const LeftOutPath>) {
    AttachDropTarget(shell);
    DescribeSuffixBox(shell);
  });
  shell.RegisterHandler(kRenameDroppedFilesHandler, [&shell, &parts](TextRef list,
                                                                     std::span<const LeftOutPath> leftOut) {
    EditBoxSuffix suffix(shell);
    const std::unique_ptr<DropProgress> progress =
        parts.progress ? parts.progress(shell.WindowHandle(kMainWindowId)) : nullptr;
    std::optional<ProgressPace> pace;  // the drop starts now
    if (progress != nullptr) pace.emplace(*progress);
    RenameDroppedFiles(list, {parts.files, suffix, parts.notice, parts.paths, pace ? &*pace : nullptr, parts.stop},
                       leftOut);
  });
}

}  // namespace batch
