// SPDX-License-Identifier: MIT
#pragma once
// The completion notice as a message box owned by the program's window and
// modal to it. It comes from the window's own loop, after the drop's source
// has had its answer. Each piece of the text is read in its own code page.
//
// Owned, the box stays above the window, stands centred over it, and comes
// to the front when the user clicks the window; a box of no owner could hide
// behind another program's window and leave the tool seemingly dead. The
// box comes to the front even after a drop from another program, and
// however it is dismissed the program's window is active again, with the
// keyboard in its suffix box.

#include <windows.h>

#include <functional>
#include <utility>

#include "rename/RenameDroppedFiles.h"

namespace batch {

class MessageBoxNotice final : public CompletionNotice {
 public:
  // `window` tells which window owns the box and has the keyboard back;
  // nullptr while there is none (the box then has no owner).
  explicit MessageBoxNotice(std::function<HWND()> window) : window_(std::move(window)) {}
  void Show(const CompletionMessage& text, TextRef caption) override;
  // OK and Cancel named 是 and 否: the system's Yes and No buttons leave
  // Esc without an answer.
  bool Ask(const CompletionMessage& question, TextRef caption) override;

 private:
  int ShowBox(const CompletionMessage& text, TextRef caption, UINT buttons);

  std::function<HWND()> window_;
};

}  // namespace batch
