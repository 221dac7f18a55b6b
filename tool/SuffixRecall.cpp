// SPDX-License-Identifier: MIT
#include "tool/SuffixRecall.h"

namespace batch {

std::optional<Text> SuffixRecall::Older(TextRef boxText, RecentSuffixes& recent) {
  if (!Stepping(boxText)) {
    // Read afresh: another window may have finished a batch meanwhile.
    list_ = recent.List();
    typed_ = CopyText(boxText);
    stepped_ = 0;
  }
  if (stepped_ == list_.size()) return std::nullopt;
  return CopyText(list_[stepped_++]);
}

std::optional<Text> SuffixRecall::Newer(TextRef boxText) {
  if (!Stepping(boxText)) {
    stepped_ = 0;
    return std::nullopt;
  }
  --stepped_;
  return CopyText(stepped_ == 0 ? TextRef(typed_) : TextRef(list_[stepped_ - 1]));
}

}  // namespace batch
