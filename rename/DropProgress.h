// SPDX-License-Identifier: MIT
#pragma once
// How far a long drop has got, shown by the platform while the renames run:
// on the task-bar button or the dock; and a window that keeps answering
// while the renames run on its thread.

#include <cstdint>

namespace batch {

class DropProgress {
 public:
  virtual ~DropProgress() = default;
  // `done` of `total` paths or entries handled. The platform shows it.
  virtual void Update(std::int64_t done, std::int64_t total) = 0;
  // Asked often from the batch's start: the platform takes in every message
  // that waits for the window's thread, so that the window paints, moves
  // and hears a close, and a drag source or another program waiting on the
  // thread gets its answer. Input the window refuses while a batch runs.
  virtual void KeepAnswering() = 0;
  // The drop is over: nothing of its progress shows any more.
  virtual void Clear() = 0;
};

}  // namespace batch
