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
#include "text/PathRule.h"

namespace batch {

inline constexpr const char* kUndoDone = "撤销完毕！";
inline constexpr const char* kNotUndone = "未能撤销";
// Why an entry was left where it is.
inline constexpr const char* kNewNameGone = "改名后的名称已不存在";
inline constexpr const char* kNewNameHoldsAnother = "改名后的名称已是另一个文件或文件夹";
inline constexpr const char* kOldNameTaken = "原名称已被占用";

// Moves the record's entries back in reverse order, then clears its
// renames, and shows "撤销完毕！" with the entries left, each with its
// reason, as the box after a drop names its failures ("其中 N 个未能撤销。").
// A stop asked for ends it before the next entry, without a box; the
// entries not reached keep their new names and stay in the record.
// `pace`: none, no progress shown.
void UndoLastBatch(UndoRecord& record, const RenamePorts& ports, ProgressPace* pace = nullptr);

}  // namespace batch
