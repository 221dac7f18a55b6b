// SPDX-License-Identifier: MIT
#pragma once
// The program's modal message boxes on the Qt desktop.

#include <QMessageBox>

#include "rename/RenameDroppedFiles.h"
#include "text/Text.h"

namespace batch {

// A modal box with one OK button, a dialog of the program's window while
// that is shown (of no window otherwise), blocking the whole program until
// it is dismissed. The texts are in the locale's encoding.
void ShowMessageBox(QMessageBox::Icon icon, TextRef text, TextRef caption);

// The notice at the end of a drop: no icon.
class QtCompletionNotice final : public CompletionNotice {
 public:
  void Show(const CompletionMessage& text, TextRef caption) override {
    ShowMessageBox(QMessageBox::NoIcon, text.Joined().c_str(), caption);
  }
};

}  // namespace batch
