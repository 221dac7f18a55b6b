// SPDX-License-Identifier: MIT
// A file system adapter as it must not be: it knows the window. The check
// must name the include.

#include <sys/stat.h>
#include "rename/FileSystem.h"
#include "shell/window/Component.h"
