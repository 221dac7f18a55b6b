// SPDX-License-Identifier: MIT
// The Qt adapter as it must not be: it reaches the tool in two spellings
// that a plain search for "tool/ would miss, and another adapter. The check
// must name the last three includes.

#include <QWidget>
#include "platform/qt/QtControls.h"
#include "shell/drop/DropTarget.h"
#include <tool/WireTool.h>
#include "../../tool/WireTool.h"
#include "platform/posix/NoReplaceMove.h"
