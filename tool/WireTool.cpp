// SPDX-License-Identifier: MIT
#include "tool/WireTool.h"

#include <memory>

#include "rename/UndoLastBatch.h"
#include "shell/drop/DropTarget.h"
#include "tool/BatchUndo.h"
#include "tool/HintLine.h"
#include "tool/MainWindow.h"
#include "tool/StartPaths.h"
#include "tool/UndoTexts.h"

namespace batch {
namespace {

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

// A long drop or undo shows its progress on the hint line, and on the
// platform's own signal where it has one.
class PacedWork {
 public:
  PacedWork(ProcessShell& shell, const PlatformParts& parts, HintLine& hint, WorkKind kind)
      : progress_(hint, kind, parts.progress ? parts.progress(shell.WindowHandle(kMainWindowId)) : nullptr),
        pace_(progress_) {}  // the work starts now
  ProgressPace* Pace() { return &pace_; }

 private:
  HintLineProgress progress_;
  ProgressPace pace_;
};

// A batch or an undo is over: what the box holds now is where Ctrl+Z turns
// from the box's undo of typing to the window's.
void SettleSuffixBox(ProcessShell& shell, BatchUndo& undo) {
  undo.BoxSettled(shell.ComponentText(kMainWindowId, kSuffixBoxId));
  if (Component* box = shell.FindComponent(kMainWindowId, kSuffixBoxId)) box->StartUndoAfresh();
}

// Ctrl+Z and the undo item: the next batch goes back from the window's loop,
// as a drop's renames do, so that drops wait for it and a close is held.
void RegisterUndo(ProcessShell& shell, const PlatformParts& parts, const std::shared_ptr<HintLine>& hint,
                  const std::shared_ptr<BatchUndo>& undo) {
  shell.RegisterCommand(WindowCommand::UndoBatch, {
      .label = kUndoBatchItem,
      .state = [&shell, undo] {
        return undo->State(shell.ComponentText(kMainWindowId, kSuffixBoxId), shell.WorkQueuedOrRunning());
      },
      .run = [&shell, &parts, hint, undo] {
        shell.DeliverLater(kDropTargetId, [&shell, &parts, hint, undo] {
          // Chosen now, not when the key or the menu was looked at: another
          // window may have ended or taken a batch back since.
          UndoHistory& history = undo->History();
          const UndoHistory::Taken batch = history.Take();
          if (batch.record == nullptr) return;
          // Another window's batch may be old and anywhere: the user says yes first.
          if (batch.own || parts.rename.notice.Ask(UndoQuestion(batch.record->Summary(parts.rename.paths)),
                                                   kCompletionCaption)) {
            PacedWork work(shell, parts, *hint, WorkKind::Undo);
            UndoLastBatch(*batch.record, parts.rename, work.Pace());
            SettleSuffixBox(shell, *undo);
          }
          history.Done();
        });
      },
  });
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
  // The line lives as long as the handlers and commands that hold it.
  const auto hint = std::make_shared<HintLine>(shell);
  const std::function<void()> takeStart = WireStartPaths(shell, hint, parts.start);
  const auto undo = std::make_shared<BatchUndo>(parts.undoFolder, parts.rename.paths);
  shell.RegisterHandler(kAttachDropTargetHandler,
                        [&shell, takeStart, undo](TextRef, std::span<const LeftOutItem>) {
    AttachDropTarget(shell);
    DescribeSuffixBox(shell);
    undo->BoxSettled(shell.ComponentText(kMainWindowId, kSuffixBoxId));
    takeStart();
  });
  shell.RegisterHandler(kRenameDroppedFilesHandler, [&shell, &parts, hint, undo](TextRef list,
                                                                                 std::span<const LeftOutItem> leftOut) {
    // The suffix as typed at this moment: each drop reads the box afresh.
    const Text suffix = shell.ComponentText(kMainWindowId, kSuffixBoxId);
    PacedWork work(shell, parts, *hint, WorkKind::Rename);
    UndoHistory& history = undo->History();
    RenameDroppedFiles(list, {suffix, work.Pace(), &history.Begin(), history.RecordsMeantForDisk()}, parts.rename,
                       leftOut);
    history.Finish();
    SettleSuffixBox(shell, *undo);
  });
  RegisterUndo(shell, parts, hint, undo);
}

}  // namespace batch
