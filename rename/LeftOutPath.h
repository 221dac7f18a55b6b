// SPDX-License-Identifier: MIT
#pragma once
// A dragged item that the platform's drop reader could not take as a path.
// It never reaches the file list, but it counts as a path not renamed.

#include <cstdint>

#include "text/Text.h"

namespace batch {

struct LeftOutPath {
  Text item;    // as the source gave it
  Text reason;  // why it was left out, in the tool's words
  // How many paths of the file list stood before it in the dragged list.
  std::int32_t position = 0;
};

}  // namespace batch
