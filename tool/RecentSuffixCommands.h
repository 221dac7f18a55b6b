// SPDX-License-Identifier: MIT
#pragma once
// The recent suffixes at hand in the suffix box: Up and Down step through
// them, and the box's menu offers them and their clearing.

#include <functional>

#include "rename/RecentSuffixFile.h"
#include "shell/process/ProcessShell.h"

namespace batch {

// Registers the commands; `file`: none, the list lives in memory only. The
// result is told of every batch that renamed at least one path, with its
// suffix. `file` must outlive the shell's run.
std::function<void(TextRef suffix)> WireRecentSuffixes(ProcessShell& shell, RecentSuffixFile* file);

}  // namespace batch
