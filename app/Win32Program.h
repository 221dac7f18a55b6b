// SPDX-License-Identifier: MIT
#pragma once
// The Windows program assembled, and its whole life around the process
// shell: the error mode, the tool wired with the Windows controls, files and
// completion box, the start sequence, the end, and the exit code.

#include "shell/process/StartArguments.h"

namespace batch {

// Returns the process's exit code.
int RunWin32Program();

// The window's life from the start request on, once the process's code page
// is installed; returns the exit code.
int RunWin32Window(StartRequest start);

}  // namespace batch
