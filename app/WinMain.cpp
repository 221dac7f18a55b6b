// SPDX-License-Identifier: MIT
// batch-suffix.exe: the tool on the Windows desktop. The command line is
// ignored.

#include <windows.h>

#include "app/Win32Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return batch::RunWin32Program(); }
