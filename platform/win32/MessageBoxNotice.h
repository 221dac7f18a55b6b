// SPDX-License-Identifier: MIT
#pragma once
// The completion notice as a task-modal message box owned by no window. It
// comes from the window's own loop, after the drop's source has had its
// answer. Each piece of the text is read in its own code page.
//
// The box comes to the front even after a drop from another program, and
// once it is dismissed the program's window is active again, with the
// keyboard in it: the window is still disabled while the box closes, so the
// system would hand the activation to some other program's window.

#include <windows.h>

#include <functional>
#include <utility>

#include "rename/RenameDroppedFiles.h"

namespace batch {

class MessageBoxNotice final : public CompletionNotice {
 public:
  // `window` tells which window the box comes in front of and hands the
  // keyboard back to; nullptr while there is none.
  explicit MessageBoxNotice(std::function<HWND()> window) : window_(std::move(window)) {}
  void Show(const CompletionMessage& text, TextRef caption) override;

 private:
  std::function<HWND()> window_;
};

}  // namespace batch
