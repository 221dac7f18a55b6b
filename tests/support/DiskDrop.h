// SPDX-License-Identifier: MIT
#pragma once
// A drop of real entries handed to the renaming with the file system of the
// platform, as the window would.

#include <string>
#include <vector>

#include "rename/FileSystem.h"
#include "rename/UndoRecord.h"
#include "tests/support/TempFolder.h"

namespace batch::testing {

// Drops the names, relative to `root`, on the renaming with the suffix
// typed, as a drop of them would; gives the notices shown. The platform's
// own file system, or the one given; the renames go into `record`, if any.
std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix, UndoRecord* record = nullptr);
std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files, UndoRecord* record = nullptr);
// Takes the recorded drop back with the platform's own file system; gives
// the notice shown.
std::string Undo(UndoRecord& record);

}  // namespace batch::testing
