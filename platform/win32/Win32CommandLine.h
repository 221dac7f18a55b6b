// SPDX-License-Identifier: MIT
#pragma once
// The Windows program's command line. It is read wide, so that every name
// arrives whatever the code page; the paths are then taken as a dropped
// list of the same names would be.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "shell/process/StartArguments.h"

namespace batch {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments();

// The paths made full against the working folder, which must still be the
// one the program was started in, and read as the drop reader reads a
// dropped list: a name the code page cannot hold, or that Win32 would take
// for another file, is left out with its reason. Needs the process's code
// page installed.
DroppedFiles WindowsStartFiles(std::span<const std::string> paths);

// Refuses a --suffix that the code page cannot hold exactly, that holds a
// separator (\ or /), or that takes more of its bytes than `maxBytes`.
// Needs the process's code page installed.
void RefuseUnusableSuffix(StartArguments& start, std::int32_t maxBytes);

// The start as the window takes it: the suffix in the ANSI code page.
StartRequest WindowsStartRequest(const StartArguments& start);

// --help, --version, an unknown option and a refused suffix answer in a box
// "信息："; returns the exit code: 0, or 2 for an unknown option or a
// refused suffix.
int AnswerInBox(const StartArguments& start, const char* version, std::int32_t maxBytes);

}  // namespace batch
