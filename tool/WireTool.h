// SPDX-License-Identifier: MIT
#pragma once
// How the tool plugs into the window shell, the same way on every platform:
// the platform brings its controls, its file system and its completion box;
// the tool binds its two handlers by the names its window description uses.

#include <functional>
#include <memory>

#include "rename/DropProgress.h"
#include "rename/RecentSuffixFile.h"
#include "rename/RenameDroppedFiles.h"
#include "rename/UndoFolder.h"
#include "shell/drop/DropTarget.h"
#include "shell/process/ProcessShell.h"
#include "shell/process/StartArguments.h"

namespace batch {

// Shows a long drop's progress for the window that took the drop.
using DropProgressFactory = std::function<std::unique_ptr<DropProgress>(NativeHandle window)>;

// What a platform brings: its controls, what the renaming works through,
// where it can, the progress of a long batch, a folder for the undo records,
// what the program was started with and the file of the recent suffixes.
struct PlatformParts {
  ComponentCreator label, editBox, dropTarget;
  RenamePorts rename;
  DropProgressFactory progress = {};  // none: only the hint line shows it
  UndoFolder* undoFolder = nullptr;   // none: batches are kept until the window closes
  StartRequest start = {};
  RecentSuffixFile* recentSuffixes = nullptr;  // none: kept until the window closes
};

// The first step of the main window's Created handler: makes the main window
// the receiver of its drop target. A refused registration goes unreported;
// the window then simply takes no drops.
void AttachDropTarget(ProcessShell& shell);

// Where files pasted into the suffix box go: the main window's drop target,
// which renames them as if they had been dropped.
FilePaste PasteIntoDropTarget(ProcessShell& shell);

// Registers the platform's controls, AttachDropTarget, RenameDroppedFiles
// with the edit box's live text as the suffix, read once per drop, the
// window's undo of its batches, the recent suffixes, and the start's paths. `parts` must outlive
// the shell's run.
void WireTool(ProcessShell& shell, const PlatformParts& parts);

}  // namespace batch
