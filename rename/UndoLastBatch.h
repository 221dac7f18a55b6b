// SPDX-License-Identifier: MIT
#pragma once
// Takes the last batch back: every recorded rename is moved back, last first,
// by the same no-replace move as the renames, and only where the new name
// still holds the very entry that the batch put there.

#include "rename/DropStop.h"
#include "rename/FileSystem.h"
#include "rename/ProgressPace.h"
#include "rename/RenameDroppedFiles.h"
#include "rename/UndoRecord.h"
#include "rename/UndoText.h"
#include "text/PathRule.h"

namespace batch {
// Why an entry can never go back: it leaves the record.
inline constexpr const char* kNewNameGone = "改名后的名称已不存在";
inline constexpr const char* kNewNameHoldsAnother = "改名后的名称已是另一个文件或文件夹";
inline constexpr const char* kOldNameTaken = "原名称已被占用";
// Why an entry cannot go back for now (as a refused move, in the system's
// words): it stays in the record.
inline constexpr const char* kFolderOutOfReach = "所在文件夹现在无法访问";

// Moves the record's entries back in reverse order. An entry that can never
// go back leaves the record; one refused for a passing reason (the file is
// in use, the disk read-only or out of reach) stays in it, and the batch
// stays the next to take back. The box says how many went back and names
// the entries left, each with its reason (UndoCompletionText). When a batch
// that an undo had already left entries in takes nothing back again, the box
// asks whether to give those up: 是 empties the record, so that the next
// undo takes the older batch; 否 changes nothing.
// A stop asked for ends it before the next entry, without a box; the
// entries not reached keep their new names and stay in the record.
// `pace`: none, no progress shown.
void UndoLastBatch(UndoRecord& record, const RenamePorts& ports, ProgressPace* pace = nullptr);

}  // namespace batch
