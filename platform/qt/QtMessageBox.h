// SPDX-License-Identifier: MIT
#pragma once
// The program's modal message boxes on the Qt desktop.

#include <QMessageBox>

#include "rename/RenameDroppedFiles.h"
#include "text/Text.h"

namespace batch {

// A modal box with one OK button, or with 是 and 否 where it `asks` (Return
// answers 是, Esc 否), a dialog of the program's window while that is shown
// (of no window otherwise), blocking the whole program until it is
// dismissed. The texts are in the locale's encoding. True for OK or 是.
bool ShowMessageBox(QMessageBox::Icon icon, TextRef text, TextRef caption, bool asks = false);

// The notice at the end of a drop: no icon.
class QtCompletionNotice final : public CompletionNotice {
 public:
  void Show(const CompletionMessage& text, TextRef caption) override {
    ShowMessageBox(QMessageBox::NoIcon, text.Joined().c_str(), caption);
  }
  bool Ask(const CompletionMessage& question, TextRef caption) override {
    return ShowMessageBox(QMessageBox::Question, question.Joined().c_str(), caption, true);
  }
};

}  // namespace batch
