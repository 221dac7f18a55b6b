// SPDX-License-Identifier: MIT
#include "text/PathRule.h"

#include <algorithm>

namespace batch {

std::int32_t LastSeparator(TextRef path, PathRule rule) {
  const char separator[] = {rule.separator, '\0'};
  const std::int32_t last = FindTextReverse(path, separator, std::nullopt, false, rule.characters);
  if (rule.otherSeparator == rule.separator) return last;
  const char other[] = {rule.otherSeparator, '\0'};
  return std::max(last, FindTextReverse(path, other, std::nullopt, false, rule.characters));
}

Text SuffixStem(TextRef path, PathRule rule) {
  const std::int32_t lastSeparator = LastSeparator(path, rule);
  const std::int32_t lastDot = FindTextReverse(path, ".", std::nullopt, false, rule.characters);
  // Absent is -1, below every position: a dot counts only after the last separator.
  if (lastDot > lastSeparator) return TextLeft(path, lastDot);
  return ConcatText(path, ".");
}

}  // namespace batch
