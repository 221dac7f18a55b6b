// SPDX-License-Identifier: MIT
#include "text/PathRule.h"

#include <algorithm>

namespace batch {

Text SuffixStem(TextRef path, PathRule rule) {
  std::int32_t lastSeparator = -1;
  for (const char separator : {rule.separator, rule.otherSeparator}) {
    const char sought[] = {separator, '\0'};
    lastSeparator = std::max(lastSeparator, FindTextReverse(path, sought, std::nullopt, false, rule.characters));
  }
  const std::int32_t lastDot = FindTextReverse(path, ".", std::nullopt, false, rule.characters);
  // Absent is -1, below every position: a dot counts only after the last separator.
  if (lastDot > lastSeparator) return TextLeft(path, lastDot);
  return ConcatText(path, ".");
}

}  // namespace batch
