// SPDX-License-Identifier: MIT
#pragma once
// What the Linux program answers before it has a window: --help and
// --version, which need no display, and a one-line report when no display
// can be reached, with its cause. Both speak the user's language where the program has it
// (Chinese), English otherwise.

#include <optional>

#include "shell/process/StartFailure.h"

namespace batch {

// Prints the usage or the version to standard output and returns exit code
// 0 when an argument is --help or --version; returns nothing when the
// window should open. Every other argument is left to Qt or ignored.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Holds back what Qt reports while it looks for a display, from
// construction until PassOn(). If Qt finds none (its report is fatal), the
// process ends there with exit code 1 and one line on standard error that
// names the cause, in place of Qt's abort; otherwise PassOn() hands the
// held reports on.
class StartupReports {
 public:
  explicit StartupReports(const StartFailure& cause);
  StartupReports(const StartupReports&) = delete;
  StartupReports& operator=(const StartupReports&) = delete;

  void PassOn();
};

}  // namespace batch
