// SPDX-License-Identifier: MIT
#pragma once
// What the window makes of a key press before its focused control sees it,
// and where the keyboard focus goes.

#include <vector>

#include "shell/window/WindowDescription.h"

namespace batch {

enum class Key { Escape, Tab, Enter, F1, Z, Up, Down, Other };

struct KeyPress {
  Key key = Key::Other;
  bool ctrl = false, shift = false, alt = false;
};

// The keys that the window's commands may claim, with no other modifier.
inline bool IsCtrlZ(KeyPress press) { return press.key == Key::Z && press.ctrl && !press.shift && !press.alt; }
inline bool IsPlainEnter(KeyPress press) { return press.key == Key::Enter && !press.ctrl && !press.shift && !press.alt; }
inline bool IsPlainUpOrDown(KeyPress press) {
  return (press.key == Key::Up || press.key == Key::Down) && !press.ctrl && !press.shift && !press.alt;
}

enum class KeyAction {
  PassOn,         // the focused control gets the key
  CloseWindow,    // as the close button does
  FocusNext,
  FocusPrevious,
  Swallow,        // nothing happens, and the control never sees it
  UndoBatch,      // the window's undo of the last drop or paste
  RenameWaiting,  // the paths the program was started with are renamed
  RecallOlder,    // an earlier suffix in the box
  RecallNewer,    // a later one, or what was typed
};

// focusedClaims: whether the focused control wants this key for itself (a
// multi-line edit box wants Enter, for instance). escCloses: the window's
// own setting; without it Esc goes on to the control. undoClaimsCtrlZ: the
// window's undo takes Ctrl+Z before the control's own undo of typing does.
// waitingClaimEnter: paths wait for Enter to be renamed. recallClaimsUpDown:
// plain Up and Down step through the recent suffixes.
KeyAction WindowKeyAction(KeyPress press, bool focusedClaims, bool escCloses, bool undoClaimsCtrlZ = false,
                          bool waitingClaimEnter = false, bool recallClaimsUpDown = false);

// What a window does about a key press. Both platforms' windows carry it out
// as it stands, so the window's keys are the same everywhere.
struct KeyOutcome {
  bool taken = false;     // the focused control never sees the key
  bool close = false;     // the window closes as its close button closes it
  ComponentId focus = 0;  // the control that gets the focus; 0: it stays
  bool undoBatch = false; // the window's undo runs
  bool renameWaiting = false;  // the waiting paths are renamed
  bool recallOlder = false, recallNewer = false;  // a step through the recent suffixes
};

// `focused`: the control that has the focus now, 0 for none.
KeyOutcome WindowKeyOutcome(const WindowDescription& window, KeyPress press, bool focusedClaims,
                            ComponentId focused, bool undoClaimsCtrlZ = false, bool waitingClaimEnter = false,
                            bool recallClaimsUpDown = false);

// The controls that take the focus (visible, enabled, flagged, and of a type
// that can show), in tab order; equal tab orders keep the stored order.
std::vector<ComponentId> FocusCycle(const WindowDescription& window);

// The control after (or before) `current` in the cycle, wrapping around;
// from a control outside the cycle, its first (or last). 0 when none.
ComponentId NextFocus(const WindowDescription& window, ComponentId current, bool forward);

// Where the focus goes when the window itself receives it: the control that
// had it at the last deactivation if it still exists, else the first in the
// cycle (0 when none).
ComponentId FocusOnActivation(const WindowDescription& window, ComponentId remembered,
                              bool rememberedExists);

}  // namespace batch
