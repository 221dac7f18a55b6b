// SPDX-License-Identifier: MIT
#pragma once
// When a drop reports its progress: by time, not by count, so that a slow
// disk or a network share gets the same live window as a fast disk. Nothing
// in the first half second, which most drops never outlast; then at most
// ten reports a second. The window's thread is kept answering from the
// batch's start, twenty times a second: a drag source may be waiting on it.

#include <chrono>
#include <cstdint>
#include <functional>

#include "rename/DropProgress.h"

namespace batch {

class ProgressPace {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  static constexpr Clock::duration kQuietStart = std::chrono::milliseconds(500);
  static constexpr Clock::duration kBetweenReports = std::chrono::milliseconds(100);
  static constexpr Clock::duration kBetweenAnswers = std::chrono::milliseconds(50);

  // The drop starts now: the window is answered at once.
  explicit ProgressPace(DropProgress& progress, Now now = &Clock::now);

  // `done` of `total` handled; passed on when a report is due.
  void Reached(std::int64_t done, std::int64_t total);
  // The drop is over: whatever was shown is cleared.
  void Finished();

 private:
  DropProgress& progress_;
  const Now now_;
  Clock::time_point answerDue_;
  Clock::time_point reportDue_;
  bool shown_ = false;
};

}  // namespace batch
