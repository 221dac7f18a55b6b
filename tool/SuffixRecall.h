// SPDX-License-Identifier: MIT
#pragma once
// Up and Down in the suffix box: Up steps back through the recent suffixes,
// newest first, Down forward again, and Down past the newest brings back
// what the user had typed. The steps go on only while the box holds what
// the last step put there; an edit in between starts them afresh from the
// edited text.

#include <cstddef>
#include <optional>
#include <vector>

#include "rename/RecentSuffixes.h"
#include "text/Text.h"

namespace batch {

class SuffixRecall {
 public:
  // `boxText`: what the box holds now. Each gives the text the box shows
  // next, or nothing when there is no step to take.
  std::optional<Text> Older(TextRef boxText, RecentSuffixes& recent);
  std::optional<Text> Newer(TextRef boxText);
  // A batch, an undo or a clearing changed the list: the next Up starts
  // from the newest again.
  void StartAfresh() { stepped_ = 0; }

 private:
  bool Stepping(TextRef boxText) const { return stepped_ > 0 && boxText.View() == list_[stepped_ - 1].View(); }

  std::vector<Text> list_;  // as read at the first Up
  Text typed_;
  std::size_t stepped_ = 0;  // 0: the box holds what was typed
};

}  // namespace batch
