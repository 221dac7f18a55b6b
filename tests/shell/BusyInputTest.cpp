// SPDX-License-Identifier: MIT
// The keys a window takes while a batch runs on its thread.

#include <gtest/gtest.h>

#include "shell/window/BusyInput.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

// The busy window takes every press, so none reaches a control; only a plain Escape asks to close,
// and adding Shift to it is enough to refuse even that.
TEST(BusyInput, EveryKeyIsRefusedButTheWindowsClose) {
  const WindowDescription window = MainWindowDescription();
  const struct {
    const char* what;
    KeyPress press;
    bool closes;
  } cases[] = {
      {"Esc", {Key::Escape}, true},
      {"Shift+Esc", {Key::Escape, false, true}, false},
      {"Ctrl+Z, the undo", {Key::Z, true}, false},
      {"Enter, which renames waiting paths", {Key::Enter}, false},
      {"Tab", {Key::Tab}, false},
      {"a letter", {Key::Other}, false},
      {"Ctrl+V, a paste", {Key::Other, true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyOutcome outcome = KeyOutcomeWhileBusy(window, c.press);
    EXPECT_TRUE(outcome.taken);
    EXPECT_EQ(outcome.close, c.closes);
    // No key while busy may start an undo, rename the waiting paths or move the focus, Ctrl+Z and
    // Enter included.
    EXPECT_FALSE(outcome.undoBatch || outcome.renameWaiting || outcome.focus != 0);
  }
}

}  // namespace
}  // namespace batch
