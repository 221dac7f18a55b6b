// SPDX-License-Identifier: MIT
#include "shell/window/WindowKeys.h"

namespace batch {

KeyOutcome RunWindowKey(const WindowDescription& window, WindowObserver& observer, KeyPress press,
                        bool focusedClaims, ComponentId focused) {
  const ComponentId id = window.Id();
  const auto claims = [&](WindowCommand command) { return observer.StateOf(id, command).claimsKey; };
  const bool undoClaims = IsCtrlZ(press) && claims(WindowCommand::UndoBatch);
  const bool waitingClaims = IsPlainEnter(press) && claims(WindowCommand::RenameWaiting);
  const bool recallClaims = IsPlainUpOrDown(press) && claims(WindowCommand::RecallOlderSuffix);
  const KeyOutcome outcome =
      WindowKeyOutcome(window, press, focusedClaims, focused, undoClaims, waitingClaims, recallClaims);
  if (outcome.undoBatch) observer.RunCommand(id, WindowCommand::UndoBatch);
  if (outcome.renameWaiting) observer.RunCommand(id, WindowCommand::RenameWaiting);
  if (outcome.recallOlder) observer.RunCommand(id, WindowCommand::RecallOlderSuffix);
  if (outcome.recallNewer) observer.RunCommand(id, WindowCommand::RecallNewerSuffix);
  return outcome;
}

}  // namespace batch
