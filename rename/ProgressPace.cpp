// SPDX-License-Identifier: MIT
#include "rename/ProgressPace.h"

namespace batch {

ProgressPace::ProgressPace(DropProgress& progress, Now now)
    : progress_(progress), now_(std::move(now)), answerDue_(now_()), reportDue_(answerDue_ + kQuietStart) {
  // Whoever waits on the window's thread is answered before the batch's
  // first path, and its record, take any time.
  progress_.KeepAnswering();
  answerDue_ = now_() + kBetweenAnswers;
}

void ProgressPace::Reached(std::int64_t done, std::int64_t total) {
  const Clock::time_point now = now_();
  if (now >= reportDue_) {
    progress_.Update(done, total);
    shown_ = true;
    reportDue_ = now_() + kBetweenReports;
  }
  if (now >= answerDue_) {
    progress_.KeepAnswering();
    // From the end of the answer: painting, or a window moved meanwhile, may
    // itself take a while.
    answerDue_ = now_() + kBetweenAnswers;
  }
}

void ProgressPace::Finished() {
  if (shown_) progress_.Clear();
  shown_ = false;
}

}  // namespace batch
