// SPDX-License-Identifier: MIT
// The window's own keys and where the focus goes.

#include <gtest/gtest.h>

#include "shell/window/Keyboard.h"
#include "shell/window/WindowKeys.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

TEST(WindowKeys, OnlyPlainEscTabEnterAndF1AreTheWindows) {
  const struct {
    const char* what;
    KeyPress press;
    bool focusedClaims;
    KeyAction expected;
    bool escCloses = true;
  } cases[] = {
      {"Esc", {Key::Escape}, false, KeyAction::CloseWindow},
      {"Esc claimed by the control", {Key::Escape}, true, KeyAction::PassOn},
      {"Esc in a window that Esc does not close", {Key::Escape}, false, KeyAction::PassOn, false},
      {"Shift+Esc", {Key::Escape, false, true}, false, KeyAction::PassOn},
      {"Ctrl+Esc", {Key::Escape, true}, false, KeyAction::PassOn},
      {"Tab", {Key::Tab}, false, KeyAction::FocusNext},
      {"Shift+Tab", {Key::Tab, false, true}, false, KeyAction::FocusPrevious},
      {"Ctrl+Tab", {Key::Tab, true}, false, KeyAction::PassOn},
      {"Alt+Tab", {Key::Tab, false, false, true}, false, KeyAction::PassOn},
      {"Enter", {Key::Enter}, false, KeyAction::Swallow},
      {"Enter claimed by a multi-line box", {Key::Enter}, true, KeyAction::PassOn},
      {"F1", {Key::F1}, false, KeyAction::Swallow},
      {"a letter", {Key::Other}, false, KeyAction::PassOn},
      {"Shift+letter", {Key::Other, false, true}, false, KeyAction::PassOn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WindowKeyAction(c.press, c.focusedClaims, c.escCloses), c.expected);
  }
}

// Ctrl+Z is the window's undo only while the undo claims it; otherwise the
// box's undo of typing gets it, as do the other chords with Z.
TEST(WindowKeys, CtrlZIsTheWindowsUndoOnlyWhileItClaimsTheKey) {
  const struct {
    const char* what;
    KeyPress press;
    bool undoClaims;
    KeyAction expected;
  } cases[] = {
      {"Ctrl+Z claimed", {Key::Z, true}, true, KeyAction::UndoBatch},
      {"Ctrl+Z not claimed: the box's undo", {Key::Z, true}, false, KeyAction::PassOn},
      {"Ctrl+Shift+Z", {Key::Z, true, true}, true, KeyAction::PassOn},
      {"Ctrl+Alt+Z", {Key::Z, true, false, true}, true, KeyAction::PassOn},
      {"Z typed", {Key::Z}, true, KeyAction::PassOn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WindowKeyAction(c.press, false, true, c.undoClaims), c.expected);
  }
  const KeyOutcome outcome = WindowKeyOutcome(MainWindowDescription(), {Key::Z, true}, false, 0, true);
  EXPECT_TRUE(outcome.taken && outcome.undoBatch);
}

// Plain Up and Down step through the recent suffixes while the window has
// them; with a modifier they stay the box's (Shift selects).
TEST(WindowKeys, PlainUpAndDownStepThroughTheRecentSuffixes) {
  const struct {
    const char* what;
    KeyPress press;
    bool recallClaims;
    KeyAction expected;
  } cases[] = {
      {"Up", {Key::Up}, true, KeyAction::RecallOlder},
      {"Down", {Key::Down}, true, KeyAction::RecallNewer},
      {"Up unclaimed", {Key::Up}, false, KeyAction::PassOn},
      {"Shift+Up", {Key::Up, false, true}, true, KeyAction::PassOn},
      {"Ctrl+Down", {Key::Down, true}, true, KeyAction::PassOn},
      {"Alt+Down", {Key::Down, false, false, true}, true, KeyAction::PassOn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WindowKeyAction(c.press, false, true, false, false, c.recallClaims), c.expected);
  }
  const KeyOutcome outcome = WindowKeyOutcome(MainWindowDescription(), {Key::Down}, false, 0, false, false, true);
  EXPECT_TRUE(outcome.taken && outcome.recallNewer && !outcome.recallOlder);
}

// The window's commands, as the tool wires them: which ones were asked
// whether they claim a key, and which ran.
class Commands final : public WindowObserver {
 public:
  void WindowDestroyed(ComponentId) override {}
  void RunPendingWork() override {}
  bool HoldClose(ComponentId) override { return false; }
  CommandState StateOf(ComponentId, WindowCommand command) override {
    asked.push_back(command);
    return {.enabled = true, .claimsKey = true};
  }
  void RunCommand(ComponentId, WindowCommand command) override { ran.push_back(command); }

  std::vector<WindowCommand> asked, ran;
};

// Asking may read the disk: a command is asked only about its own key, so
// a `z` typed into the box costs nothing.
TEST(WindowKeys, ACommandIsAskedAndRunOnlyForItsOwnKey) {
  using enum WindowCommand;
  const struct {
    const char* what;
    KeyPress press;
    std::vector<WindowCommand> askedAndRan;
  } cases[] = {
      {"z typed", {Key::Z}, {}},
      {"Shift+Z typed", {Key::Z, false, true}, {}},
      {"Ctrl+Z", {Key::Z, true}, {UndoBatch}},
      {"Enter", {Key::Enter}, {RenameWaiting}},
      {"Up", {Key::Up}, {RecallOlderSuffix}},
      {"Shift+Down", {Key::Down, false, true}, {}},
      {"Tab", {Key::Tab}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Commands commands;
    RunWindowKey(MainWindowDescription(), commands, c.press, false, kSuffixBoxId);
    EXPECT_EQ(commands.asked, c.askedAndRan);
    EXPECT_EQ(commands.ran, c.askedAndRan);
  }
}

TEST(Focus, TheSuffixBoxIsTheMainWindowsOnlyStop) {
  const WindowDescription main = MainWindowDescription();
  EXPECT_EQ(FocusCycle(main), std::vector<ComponentId>{kSuffixBoxId});
  EXPECT_EQ(NextFocus(main, kSuffixBoxId, true), kSuffixBoxId);
  EXPECT_EQ(NextFocus(main, kSuffixBoxId, false), kSuffixBoxId);
  EXPECT_EQ(FocusOnActivation(main, 0, false), kSuffixBoxId);
  EXPECT_EQ(FocusOnActivation(main, kSuffixBoxId, false), kSuffixBoxId);
}

// A window with three focusable boxes, stored 4, 3, 2 with tab orders 1, 0, 1,
// and one hidden, one disabled and one drop target that are all flagged.
WindowDescription ThreeBoxes() {
  WindowDescription window = MainWindowDescription();
  auto box = [](ComponentId id, std::int32_t tab) {
    ComponentEntry entry;
    entry.id = id;
    entry.visible = entry.takesFocus = true;
    entry.tabOrder = tab;
    entry.settings = EditBoxSettings{};
    return entry;
  };
  window.entries.resize(1);
  window.entries.push_back(box(4, 1));
  window.entries.push_back(box(3, 0));
  window.entries.push_back(box(2, 1));
  window.entries.push_back(box(7, 0));
  window.entries.back().visible = false;
  window.entries.push_back(box(8, 0));
  window.entries.back().disabled = true;
  window.entries.push_back(box(9, 0));
  window.entries.back().settings = RawSettings{};
  return window;
}

TEST(Focus, CyclesInTabOrderAndWraps) {
  const WindowDescription window = ThreeBoxes();
  EXPECT_EQ(FocusCycle(window), (std::vector<ComponentId>{3, 4, 2}));
  const struct {
    ComponentId from;
    bool forward;
    ComponentId to;
  } cases[] = {{3, true, 4}, {4, true, 2}, {2, true, 3}, {3, false, 2}, {4, false, 3},
               {7, true, 3}, {7, false, 2}, {0, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.forward ? " forward" : " back"));
    EXPECT_EQ(NextFocus(window, c.from, c.forward), c.to);
  }
  EXPECT_EQ(FocusOnActivation(window, 2, true), 2);
  EXPECT_EQ(FocusOnActivation(window, 2, false), 3);
}

// What both platforms' windows carry out: close, move the focus, or keep the
// key from the control.
TEST(WindowKeys, OutcomeClosesMovesTheFocusOrKeepsTheKey) {
  const WindowDescription window = ThreeBoxes();
  const struct {
    const char* what;
    KeyPress press;
    bool focusedClaims;
    bool taken, close;
    ComponentId focus;
  } cases[] = {
      {"Esc closes", {Key::Escape}, false, true, true, 0},
      {"Tab goes on from 3", {Key::Tab}, false, true, false, 4},
      {"Shift+Tab goes back from 3", {Key::Tab, false, true}, false, true, false, 2},
      {"Enter is kept from the control", {Key::Enter}, false, true, false, 0},
      {"Enter claimed goes to the control", {Key::Enter}, true, false, false, 0},
      {"a letter goes to the control", {Key::Other}, false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyOutcome outcome = WindowKeyOutcome(window, c.press, c.focusedClaims, 3);
    EXPECT_EQ(outcome.taken, c.taken);
    EXPECT_EQ(outcome.close, c.close);
    EXPECT_EQ(outcome.focus, c.focus);
  }
}

}  // namespace
}  // namespace batch
