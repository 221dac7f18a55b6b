// SPDX-License-Identifier: MIT
#pragma once
// Drops of many files onto the running tool, on the slow file system that
// with-slow-fs.sh mounts, so that a drop lasts long enough to be watched
// while it runs on any machine.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/OleDragSource.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"

namespace batch::testing {

// Where the files go: the mount of slow-fs; throws when there is none.
std::string SlowFolder();

// "f<i>.<suffix>"
std::string NumberedName(int i, const char* suffix);

// `count` files named f<i>.txt in the folder, and their full paths.
std::vector<std::string> LayNumberedFiles(const TempFolder& folder, int count);

// Data dragged onto the tool from a thread of its own, as a file manager in
// another process drags it; the thread ends when the source has its answer,
// and is joined when the drag goes.
class BackgroundDrag {
 public:
  // Takes the data's reference.
  BackgroundDrag(const RunningTool& tool, IDataObject* data);
  ~BackgroundDrag() { thread_.join(); }
  BackgroundDrag(const BackgroundDrag&) = delete;
  BackgroundDrag& operator=(const BackgroundDrag&) = delete;

  bool Answered() const { return answered_; }
  // What the source heard; only once it has been answered.
  const DragOutcome& Outcome() const { return outcome_; }

 private:
  DragOutcome outcome_{};
  std::atomic<bool> answered_ = false;
  std::thread thread_;
};

}  // namespace batch::testing
