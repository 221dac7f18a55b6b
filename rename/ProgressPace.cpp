// SPDX-License-Identifier: MIT
#include "rename/ProgressPace.h"

namespace batch {

ProgressPace::ProgressPace(DropProgress& progress, Now now)
    : progress_(progress), now_(std::move(now)), due_(now_() + kQuietStart) {}

void ProgressPace::Reached(std::int64_t done, std::int64_t total) {
  const Clock::time_point now = now_();
  if (now < due_) return;
  progress_.Update(done, total);
  shown_ = true;
  // From the end of the report: painting may itself take a while.
  due_ = now_() + kBetweenReports;
}

void ProgressPace::Finished() {
  if (shown_) progress_.Clear();
  shown_ = false;
}

}  // namespace batch
