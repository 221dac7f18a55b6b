// SPDX-License-Identifier: MIT
// The drop target as it must not be: it knows the renaming, which only the
// tool may wire to it. The check must name the include.

#include "shell/drop/DropTarget.h"
#include "rename/RenameDroppedFiles.h"
