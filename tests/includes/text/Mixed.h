// SPDX-License-Identifier: MIT
#pragma once
// A portable file as it must not be: the include check reads it and must
// name exactly the last two includes.

#include <vector>
#include "text/Text.h"
#include <windows.h>
#include "platform/NativeFileSystem.h"
