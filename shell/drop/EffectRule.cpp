// SPDX-License-Identifier: MIT
#include "shell/drop/EffectRule.h"

#include <initializer_list>

namespace batch {
namespace {

// Ctrl and Shift together ask for a link, Ctrl alone for a copy and Shift alone for a move.
// kEffectNone here means that the keys state no preference.
DropEffects AskedFor(DropKeys keys) {
  const bool control = (keys & kKeyControl) != 0;
  const bool shift = (keys & kKeyShift) != 0;
  if (control && shift) return kEffectLink;
  if (control) return kEffectCopy;
  if (shift) return kEffectMove;
  return kEffectNone;
}

// Copy is preferred over move, and move over link. For example, allowed = move|link (6) yields
// move (2).
DropEffects FirstAllowed(DropEffects allowed) {
  for (DropEffects effect : {kEffectCopy, kEffectMove, kEffectLink})
    if ((allowed & effect) != 0) return effect;
  return kEffectNone;
}

}  // namespace

bool EffectRule(bool accepting, DropKeys keys, DropEffects& effect) {
  const DropEffects allowed = effect;
  const DropEffects asked = AskedFor(keys);
  if (!accepting) {
    effect = kEffectNone;
  } else if (asked == kEffectNone) {
    effect = FirstAllowed(allowed);
  } else {
    // A link is refused whenever the keys ask for one.
    effect = (allowed & asked) != 0 && asked != kEffectLink ? asked : kEffectNone;
  }
  return effect != kEffectNone;
}

DropEffects EffectToAgree(DropEffects chosen, DropEffects allowed, bool refusalReachesSource) {
  // Only a chosen move on a target whose refusals do not reach the source is changed: it becomes a
  // copy if the source allows one, and otherwise none.
  if (refusalReachesSource || chosen != kEffectMove) return chosen;
  return (allowed & kEffectCopy) != 0 ? kEffectCopy : kEffectNone;
}

}  // namespace batch
