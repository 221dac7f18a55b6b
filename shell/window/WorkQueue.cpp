// SPDX-License-Identifier: MIT
#include "shell/window/WorkQueue.h"

#include <utility>

namespace batch {

bool WorkQueue::RunAll() {
  if (running_) return false;
  while (!pending_.empty()) {
    std::function<void()> work = std::move(pending_.front());
    pending_.pop_front();
    running_ = true;
    work();
    running_ = false;
  }
  return true;
}

}  // namespace batch
