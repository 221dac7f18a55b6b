// SPDX-License-Identifier: MIT
#pragma once
// How far a long drop has got, shown by the platform while the renames run:
// on the task-bar button or the dock, and a window that keeps painting.

#include <cstdint>

namespace batch {

class DropProgress {
 public:
  virtual ~DropProgress() = default;
  // `done` of `total` paths or entries handled. The platform shows it and
  // repaints its windows, and takes no input meanwhile.
  virtual void Update(std::int64_t done, std::int64_t total) = 0;
  // The drop is over: nothing of its progress shows any more.
  virtual void Clear() = 0;
};

}  // namespace batch
