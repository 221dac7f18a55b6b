// SPDX-License-Identifier: MIT
// batch-suffix.exe: the tool on the Windows desktop. The command line is
// read wide by the program itself (GetCommandLineW), not from here.

#include <windows.h>

#include "app/Win32Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return batch::RunWin32Program(); }
