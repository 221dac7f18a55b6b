#pragma once
// Real entries laid out for a test, and a drop of some of them handed to the
// renaming with the file system of the platform, as the window would.

#include <string>
#include <vector>

#include "rename/FileSystem.h"
#include "tests/support/TempFolder.h"

namespace batch::testing {

// Entries by relative name: "name=content" a file, "name/" a folder; on
// Linux also "name->target" a symbolic link and "name=>other" a second name
// (hard link) of the file "other". Throws when one cannot be made.
void Lay(const TempFolder& folder, const std::vector<std::string>& entries);

// Drops the names, relative to `root`, on the renaming with the suffix
// typed, as a drop of them would; gives the notices shown. The platform's
// own file system, or the one given.
std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix);
std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files);

}  // namespace batch::testing
