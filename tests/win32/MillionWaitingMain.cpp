// SPDX-License-Identifier: MIT
// The Windows program with a million paths waiting, more than a command
// line can hold: the line under the suffix box at its longest, for
// scripts/screenshot-start-paths.sh. The paths name nothing on disk.

#include <windows.h>

#include <utility>

#include "app/Win32Program.h"
#include "platform/win32/Win32CodePage.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  batch::InstallProcessCodePage();
  batch::StartRequest start;
  for (int i = 0; i < 1'000'000; ++i) start.files.paths.push_back(batch::Text::FromBytes("Z:\\nowhere\\a.txt"));
  return batch::RunWin32Window(std::move(start));
}
