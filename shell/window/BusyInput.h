// SPDX-License-Identifier: MIT
#pragma once
// What a window takes from the user while a batch runs on its thread and
// keeps the window answering from inside. A close, asked for by the
// window's own key or its frame, is taken, and the shell holds it until the
// batch and its box are done; typing, a key command and a click on a
// control are refused, as they would act on a batch half done.

#include "shell/window/Keyboard.h"

namespace batch {

// The key is always taken from the controls; it only closes the window,
// where the window's own rule (Esc) says so.
KeyOutcome KeyOutcomeWhileBusy(const WindowDescription& window, KeyPress press);

}  // namespace batch
