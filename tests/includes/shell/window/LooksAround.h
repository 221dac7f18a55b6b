// SPDX-License-Identifier: MIT
#pragma once
// A window file as it must not be: it knows the renaming, a folder beside
// its own, and the drop target, a folder above it. The check must name the
// last two includes.

#include "shell/window/Component.h"
#include "rename/RenameDroppedFiles.h"
#include "shell/drop/DropTarget.h"
