// SPDX-License-Identifier: MIT
#include "shell/window/BusyInput.h"

namespace batch {

KeyOutcome KeyOutcomeWhileBusy(const WindowDescription& window, KeyPress press) {
  // No control may claim a key now, so none is asked.
  return {.taken = true, .close = WindowKeyOutcome(window, press, false, 0).close};
}

}  // namespace batch
