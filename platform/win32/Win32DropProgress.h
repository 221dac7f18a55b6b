// SPDX-License-Identifier: MIT
#pragma once
// A long drop's progress on Windows. The program's windows keep painting and
// keep answering the system's checks that they are alive, so that none is
// marked "Not Responding"; the task-bar button shows how far the drop has
// got. Nothing else is taken from the queue: input waits for the drop's end.

#include <windows.h>
#include <shobjidl.h>

#include "platform/win32/ComRef.h"
#include "rename/DropProgress.h"

namespace batch {

class Win32DropProgress final : public DropProgress {
 public:
  // The window whose task-bar button shows the progress.
  explicit Win32DropProgress(HWND window) : window_(window) {}

  void Update(std::int64_t done, std::int64_t total) override;
  void Clear() override;

 private:
  // The shell's task bar, asked for at the first report; nullptr without one.
  ITaskbarList3* TaskBar();

  const HWND window_;
  ComRef<ITaskbarList3> taskBar_;
  bool taskBarAsked_ = false;
};

}  // namespace batch
