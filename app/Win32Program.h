// SPDX-License-Identifier: MIT
#pragma once
// The Windows program assembled, and its whole life around the process
// shell: the error mode, the tool wired with the Windows controls, files and
// completion box, the start sequence, the end, and the exit code.

namespace batch {

// Returns the process's exit code.
int RunWin32Program();

}  // namespace batch
