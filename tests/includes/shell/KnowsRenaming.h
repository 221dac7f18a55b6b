// SPDX-License-Identifier: MIT
#pragma once
// A shell file as it must not be: it knows the renaming, a layer beside its
// own. The include check must name the second include.

#include "shell/window/Component.h"
#include "rename/RenameDroppedFiles.h"
