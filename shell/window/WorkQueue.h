// SPDX-License-Identifier: MIT
#pragma once
// The work that a window's loop runs once the platform's notification in
// hand has been answered (EventSink::DeliverLater): kept in order, run one
// piece at a time, and busy from the moment work is queued until it has all
// returned, so that a new drag can be turned away meanwhile.

#include <deque>
#include <functional>

namespace batch {

class WorkQueue {
 public:
  void Push(std::function<void()> work) { pending_.push_back(std::move(work)); }
  // Runs every piece queued, those queued meanwhile too. A modal box inside
  // a piece runs a loop of its own, which may call here again: the piece in
  // hand finishes first, and such a call runs nothing and answers false.
  bool RunAll();
  void Clear() { pending_.clear(); }
  bool QueuedOrRunning() const { return running_ || !pending_.empty(); }

 private:
  std::deque<std::function<void()>> pending_;
  bool running_ = false;
};

}  // namespace batch
