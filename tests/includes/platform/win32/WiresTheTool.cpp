// SPDX-License-Identifier: MIT
// An adapter as it must not be: it assembles the program, which is the work
// of the layer above. Platform headers are its own business; the check must
// name only the include of the tool.

#include <windows.h>
#include "shell/process/ProcessShell.h"
#include "tool/WireTool.h"
