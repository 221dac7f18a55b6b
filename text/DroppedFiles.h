// SPDX-License-Identifier: MIT
#pragma once
// What a platform's drop reader makes of a dragged file list: the paths, and
// the dragged items it could not take as paths. The Windows and the Linux
// reader both make it; the drop target turns the paths into the event's
// file-list text and hands the left-out items on beside it, which is all
// the renaming sees.

#include <cstdint>
#include <optional>
#include <vector>

#include "text/Text.h"
#include "text/TextCoding.h"

namespace batch {

// A dragged item left out of the file list. It never reaches the list, but it
// counts as a path not renamed.
struct LeftOutItem {
  // As the source gave it: in the system's code page, or in UTF-8 where the
  // exact name is one that the code page cannot spell.
  CodedText item;
  Text reason;  // why it was left out, in the tool's words
  // How many paths of the file list stood before it in the dragged list.
  std::int32_t position = 0;
};

// The full paths in the list's order, and the items left out, in list order.
// A reader of a list that may be long can join the paths as it reads them
// into the file-list text itself and leave `paths` empty, so that the list
// is never held twice.
struct DroppedFiles {
  std::vector<Text> paths;
  std::vector<LeftOutItem> leftOut;
  std::optional<Text> fileList;  // when set, the paths joined: `paths` is not read
};

}  // namespace batch
