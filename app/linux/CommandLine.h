// SPDX-License-Identifier: MIT
#pragma once
// What the Linux program answers before it has a window: --help, --version
// and an unknown option, which need no display, and a one-line report when
// no display can be reached, with its cause. All speak the user's language
// where the program has it (Chinese), English otherwise.

#include <optional>
#include <span>

#include "shell/process/StartArguments.h"
#include "shell/process/StartFailure.h"

namespace batch {

// Qt's own options, which the program hands on to Qt and to nothing else.
std::span<const HostOption> QtOptions();

// Refuses a --suffix that is no UTF-8 text, holds a '/' or is longer than
// the suffix box's `maxBytes`.
void RefuseUnusableSuffix(StartArguments& start, int maxBytes);

// Prints the usage or the version to standard output and returns exit code
// 0 for --help or --version, or names an unknown option or a refused suffix
// on standard error and returns 2; returns nothing when the window should
// open.
std::optional<int> AnswerCommandLine(const StartArguments& start, int maxBytes);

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
