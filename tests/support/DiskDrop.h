// SPDX-License-Identifier: MIT
#pragma once
// A drop of real entries handed to the renaming with the file system of the
// platform, as the window would.

#include <string>
#include <vector>

#include "rename/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace batch::testing {

// Drops the names, relative to `root`, on the renaming with the suffix
// typed, as a drop of them would; gives the notices shown. The platform's
// own file system, or the one given.
std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix);
std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files);

}  // namespace batch::testing
