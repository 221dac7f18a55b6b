// SPDX-License-Identifier: MIT
#include "shell/window/Keyboard.h"

#include <algorithm>

namespace batch {

KeyAction WindowKeyAction(KeyPress press, bool focusedClaims, bool escCloses, bool undoClaimsCtrlZ,
                          bool waitingClaimEnter, bool recallClaimsUpDown) {
  // The window's own commands are tested first, so a claimed Ctrl+Z, plain Enter or plain Up or
  // Down is taken even when the focused control claims the key.
  if (IsCtrlZ(press) && undoClaimsCtrlZ) return KeyAction::UndoBatch;
  if (IsPlainEnter(press) && waitingClaimEnter) return KeyAction::RenameWaiting;
  if (IsPlainUpOrDown(press) && recallClaimsUpDown) {
    return press.key == Key::Up ? KeyAction::RecallOlder : KeyAction::RecallNewer;
  }
  const bool modifiers = press.ctrl || press.alt;
  // Any other Ctrl or Alt chord goes to the control, Ctrl+Tab included, so it never moves the
  // focus.
  if (modifiers) return KeyAction::PassOn;
  // Tab moves the focus even when the focused control claims keys; Shift only picks the direction.
  if (press.key == Key::Tab) return press.shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
  // Past this point only unshifted keys the control does not claim remain. Shift+Esc, or Esc in a
  // control that claims it, therefore goes to the control.
  if (press.shift || focusedClaims) return KeyAction::PassOn;
  switch (press.key) {
    case Key::Escape: return escCloses ? KeyAction::CloseWindow : KeyAction::PassOn;
    case Key::Enter:
    // An unclaimed Enter or F1 is taken from the control, and nothing else happens.
    case Key::F1: return KeyAction::Swallow;
    default: return KeyAction::PassOn;
  }
}

KeyOutcome WindowKeyOutcome(const WindowDescription& window, KeyPress press, bool focusedClaims,
                            ComponentId focused, bool undoClaimsCtrlZ, bool waitingClaimEnter,
                            bool recallClaimsUpDown) {
  switch (WindowKeyAction(press, focusedClaims, window.Settings().escCloses, undoClaimsCtrlZ, waitingClaimEnter,
                          recallClaimsUpDown)) {
    case KeyAction::PassOn: return {};
    case KeyAction::CloseWindow: return {.taken = true, .close = true};
    case KeyAction::FocusNext: return {.taken = true, .focus = NextFocus(window, focused, true)};
    case KeyAction::FocusPrevious: return {.taken = true, .focus = NextFocus(window, focused, false)};
    case KeyAction::Swallow: return {.taken = true};
    case KeyAction::UndoBatch: return {.taken = true, .undoBatch = true};
    case KeyAction::RenameWaiting: return {.taken = true, .renameWaiting = true};
    case KeyAction::RecallOlder: return {.taken = true, .recallOlder = true};
    case KeyAction::RecallNewer: return {.taken = true, .recallNewer = true};
  }
  return {};
}

std::vector<ComponentId> FocusCycle(const WindowDescription& window) {
  std::vector<const ComponentEntry*> focusable;
  // The loop starts at 1 because the first entry is the window itself. Drop targets never join the
  // cycle.
  for (std::size_t i = 1; i < window.entries.size(); ++i) {
    const ComponentEntry& e = window.entries[i];
    if (e.visible && !e.disabled && e.takesFocus && e.Type() != ComponentType::DropTarget) {
      focusable.push_back(&e);
    }
  }
  // A stable sort keeps the stored order among equal tab orders: ids 5, 6 and 7 with tab orders 2,
  // 1 and 2 give the cycle 6, 5, 7.
  std::stable_sort(focusable.begin(), focusable.end(),
                   [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
  std::vector<ComponentId> cycle;
  for (const auto* e : focusable) cycle.push_back(e->id);
  return cycle;
}

ComponentId NextFocus(const WindowDescription& window, ComponentId current, bool forward) {
  const std::vector<ComponentId> cycle = FocusCycle(window);
  if (cycle.empty()) return 0;
  const auto at = std::find(cycle.begin(), cycle.end(), current);
  // A current id of 0, or a control no longer in the cycle (now hidden or disabled), starts from
  // the cycle's end in the direction of the move.
  if (at == cycle.end()) return forward ? cycle.front() : cycle.back();
  const std::size_t i = static_cast<std::size_t>(at - cycle.begin());
  // Adding the size before subtracting 1 keeps the unsigned index from going below zero: in the
  // cycle {5, 7, 9}, going back from 5 gives (0 + 3 - 1) % 3 = 2, which is id 9.
  return forward ? cycle[(i + 1) % cycle.size()] : cycle[(i + cycle.size() - 1) % cycle.size()];
}

ComponentId FocusOnActivation(const WindowDescription& window, ComponentId remembered,
                              bool rememberedExists) {
  // An id of 0 counts as nothing remembered, whatever rememberedExists says.
  if (remembered != 0 && rememberedExists) return remembered;
  const std::vector<ComponentId> cycle = FocusCycle(window);
  return cycle.empty() ? 0 : cycle.front();
}

}  // namespace batch
