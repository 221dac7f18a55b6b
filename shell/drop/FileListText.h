// SPDX-License-Identifier: MIT
#pragma once
// The text that carries a dropped file list to its handler: one path alone,
// with no line break; two or more, each followed by CR LF; none, the empty
// text. Every byte of every path is kept, however long. Both ways a list
// arrives (paths read one by one, or straight from a Linux URI list) are
// written by the one writer below.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/Storage.h"
#include "text/Text.h"

namespace batch {

// The file-list text of the paths that `walk(each)` hands to `each`, one
// std::string_view at a time. `walk` is called twice, to measure and then to
// write, and must hand the same paths both times; no path is held apart
// from the text.
template <typename Walk>
Text FileListTextOf(Walk&& walk) {
  std::int64_t count = 0;
  std::int64_t total = 0;
  walk([&](std::string_view path) {
    ++count;
    total += static_cast<std::int64_t>(path.size()) + 2;
  });
  const bool alone = count == 1;  // one path stands alone, without a line break
  if (alone) total -= 2;
  if (total == 0) return Text();
  return Text::Build(ClaimTextLength(total), [&](char* out) {
    walk([&](std::string_view path) {
      out = std::copy(path.begin(), path.end(), out);
      if (alone) return;
      *out++ = '\r';
      *out++ = '\n';
    });
  });
}

Text FileListText(std::span<const Text> paths);

}  // namespace batch
