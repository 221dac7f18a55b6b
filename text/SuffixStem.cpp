// SPDX-License-Identifier: MIT
#include "text/PathRule.h"

#include <algorithm>

namespace batch {

std::int32_t LastSeparator(TextRef path, PathRule rule) {
  std::int32_t last = -1;
  for (const char separator : {rule.separator, rule.otherSeparator}) {
    const char sought[] = {separator, '\0'};
    last = std::max(last, FindTextReverse(path, sought, std::nullopt, false, rule.characters));
  }
  return last;
}

Text SuffixStem(TextRef path, PathRule rule) {
  const std::int32_t lastSeparator = LastSeparator(path, rule);
  const std::int32_t lastDot = FindTextReverse(path, ".", std::nullopt, false, rule.characters);
  // Absent is -1, below every position: a dot counts only after the last separator.
  if (lastDot > lastSeparator) return TextLeft(path, lastDot);
  return ConcatText(path, ".");
}

}  // namespace batch
