// SPDX-License-Identifier: MIT
#pragma once
// A long drop's progress on Windows: the task-bar button shows how far the
// drop has got, and the thread's queue keeps being emptied meanwhile. A drag
// source waits on it after its drop, other programs send to it, the system
// checks that the window is alive, and the user moves or closes the window:
// all of that is answered. Input for the window is refused instead
// (Win32MainWindow::RefusedWhileBusy).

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
  void KeepAnswering() override;

 private:
  // The shell's task bar, asked for at the first report; nullptr without one.
  ITaskbarList3* TaskBar();

  const HWND window_;
  ComRef<ITaskbarList3> taskBar_;
  bool taskBarAsked_ = false;
};

}  // namespace batch
