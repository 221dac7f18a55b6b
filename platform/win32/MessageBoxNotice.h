// SPDX-License-Identifier: MIT
#pragma once
// The completion notice as a task-modal message box owned by no window. It
// comes from the window's own loop, after the drop's source has had its
// answer. Each piece of the text is read in its own code page.

#include "rename/RenameDroppedFiles.h"

namespace batch {

class MessageBoxNotice final : public CompletionNotice {
 public:
  void Show(const CompletionMessage& text, TextRef caption) override;
};

}  // namespace batch
