// SPDX-License-Identifier: MIT
#pragma once
// A close asked of a program window while a modal box blocks it. Qt drops
// the frame's close of a blocked window, and the box that ends a batch
// blocks the window: a close asked for then would be lost, though it must
// be carried out once the box is answered. On X11 the window manager's
// WM_DELETE_WINDOW is seen here before Qt drops it, and the window is closed
// by its own route, whose rule holds the close until the batch and its box
// are done.

namespace batch {

// Once per process, on X11; elsewhere it does nothing.
void HearClosesOfBlockedWindows();

}  // namespace batch
