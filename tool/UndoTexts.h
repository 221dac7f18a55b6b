// SPDX-License-Identifier: MIT
#pragma once
// What the user is told of the batch that the undo would take back: the
// menu item that names it, and the question before another window's batch
// goes back.

#include <vector>

#include "rename/CompletionText.h"
#include "rename/UndoRecord.h"
#include "text/TextCoding.h"

namespace batch {

// "撤销上次改名（相册 2024，3 个，12-13 14:02）(&Z)": the folder's last
// part or "多个文件夹", the count, and the local time it was made, where
// known.
std::vector<CodedText> UndoItemLabel(const BatchSummary& batch);

// "撤销 12-13 14:02 在“相册 2024”中改名的 3 个文件和文件夹？"
CompletionMessage UndoQuestion(const BatchSummary& batch);

}  // namespace batch
