// SPDX-License-Identifier: MIT
#pragma once
// A header left in shell/ itself, beside its folders: no target builds it,
// so only the check can see it (and its platform header).

#include <windows.h>
