// SPDX-License-Identifier: MIT
#include "platform/win32/Win32DropProgress.h"

#include "platform/win32/Win32MainWindow.h"

namespace batch {
namespace {

// At most this many messages a turn, so that a window that keeps asking (a
// paint never validated) cannot hold the batch up.
constexpr int kMessagesPerTurn = 256;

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
}

void Win32DropProgress::KeepAnswering() {
  // Every kind of message, posted ones too: under Wine a drag source's
  // DoDragDrop returns only once the target's thread has taken in what its
  // Drop left behind, which a loop of paints alone never does.
  MSG message;
  for (int taken = 0; taken < kMessagesPerTurn && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++taken) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
      return;
    }
    if (Win32MainWindow::RefusedWhileBusy(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32DropProgress::Clear() {
  if (ITaskbarList3* taskBar = TaskBar()) taskBar->SetProgressState(window_, TBPF_NOPROGRESS);
}

}  // namespace batch
