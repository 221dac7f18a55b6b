// SPDX-License-Identifier: MIT
#pragma once
// The folder where the program keeps its state between runs: the user's
// own, and no one else's to read or write.

#include <string>

namespace batch {

// Makes the folder, with each missing parent, as the user's alone. One that
// is there already and open to others is made so; one that belongs to
// another user is not used, and false is returned, as when it cannot be
// made.
bool MakeStateFolder(const std::string& path);

}  // namespace batch
