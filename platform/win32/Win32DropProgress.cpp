// SPDX-License-Identifier: MIT
#include "platform/win32/Win32DropProgress.h"

namespace batch {
namespace {

// Paints every window of this thread that waits for it. Looking into the
// queue also answers what other programs send, the system's liveness checks
// among them; posted messages, input included, stay where they are.
void PaintPendingWindows() {
  MSG message;
  // Bounded, in case a window never validates what it was asked to paint.
  for (int paints = 0; paints < 64 && PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++paints) {
    DispatchMessageW(&message);
  }
}

}  // namespace

ITaskbarList3* Win32DropProgress::TaskBar() {
  if (!taskBarAsked_) {
    taskBarAsked_ = true;
    ITaskbarList3* taskBar = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskbarList3),
                                   reinterpret_cast<void**>(&taskBar)))) {
      taskBar_.reset(taskBar);
      if (FAILED(taskBar->HrInit())) taskBar_.reset();
    }
  }
  return taskBar_.get();
}

void Win32DropProgress::Update(std::int64_t done, std::int64_t total) {
  if (ITaskbarList3* taskBar = TaskBar()) {
    taskBar->SetProgressState(window_, TBPF_NORMAL);
    taskBar->SetProgressValue(window_, static_cast<ULONGLONG>(done), static_cast<ULONGLONG>(total));
  }
  PaintPendingWindows();
}

void Win32DropProgress::Clear() {
  if (ITaskbarList3* taskBar = TaskBar()) taskBar->SetProgressState(window_, TBPF_NOPROGRESS);
}

}  // namespace batch
