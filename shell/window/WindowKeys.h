// SPDX-License-Identifier: MIT
#pragma once
// A key press on a program window carried out with the window's commands,
// the same on every platform: the platform hands the key over and carries
// out only what is left to it, the close and the focus.

#include "shell/window/Component.h"
#include "shell/window/Keyboard.h"

namespace batch {

// A command is asked whether it claims the key only when the key is its
// own (Ctrl+Z, plain Enter, plain Up or Down): asking may read the undo
// records on disk, which a `z` typed into the box must never wait for. The
// command that the key comes to is run here. `focusedClaims` and `focused`
// are as for WindowKeyOutcome.
KeyOutcome RunWindowKey(const WindowDescription& window, WindowObserver& observer, KeyPress press,
                        bool focusedClaims, ComponentId focused);

}  // namespace batch
