// SPDX-License-Identifier: MIT
#include "text/PathRule.h"

#include <algorithm>

namespace batch {
namespace {

// The stem as the path holds it: its bytes up to and including the dot that
// starts its suffix, or all of them when the last name has no dot, which
// the stem then adds.
struct Stem {
  std::string_view kept;
  bool addsDot;
};

Stem FindStem(TextRef path, PathRule rule) {
  const std::string_view bytes = path.View();
  if (rule.characters == CharRule::PlainBytes) {
    // Every byte stands alone: one look from the end finds whichever comes
    // last, a separator or a dot.
    for (std::size_t i = bytes.size(); i-- > 0;) {
      const char byte = bytes[i];
      if (byte == '.') return {bytes.substr(0, i + 1), false};
      if (byte == rule.separator || byte == rule.otherSeparator) break;
    }
    return {bytes, true};
  }
  const std::int32_t lastSeparator = LastSeparator(path, rule);
  const std::int32_t lastDot = FindTextReverse(path, ".", std::nullopt, false, rule.characters);
  // Absent is -1, below every position: a dot counts only after the last separator.
  if (lastDot > lastSeparator) return {bytes.substr(0, static_cast<std::size_t>(lastDot)), false};
  return {bytes, true};
}

Text Joined(Stem stem, std::string_view suffix) {
  return JoinBytes({stem.kept, stem.addsDot ? "." : "", suffix});
}

}  // namespace

std::int32_t LastSeparator(TextRef path, PathRule rule) {
  const char separator[] = {rule.separator, '\0'};
  const std::int32_t last = FindTextReverse(path, separator, std::nullopt, false, rule.characters);
  if (rule.otherSeparator == rule.separator) return last;
  const char other[] = {rule.otherSeparator, '\0'};
  return std::max(last, FindTextReverse(path, other, std::nullopt, false, rule.characters));
}

Text SuffixStem(TextRef path, PathRule rule) { return Joined(FindStem(path, rule), {}); }

Text SuffixedPath(TextRef path, std::string_view suffix, PathRule rule) {
  return Joined(FindStem(path, rule), suffix);
}

}  // namespace batch
