// SPDX-License-Identifier: MIT
#pragma once
// The folder where the program keeps its state between runs: the user's
// own, and no one else's to read or write. What is made in it takes its
// access.

#include <string>

namespace batch {

// Makes the folder, its parent being there, with an access list that lets
// the user alone in, by the user's own SID, and is passed on to what is
// made inside. One that is there already is given that list again, so that
// a folder that others may use, or that an earlier version shut, becomes
// the user's. Wine turns the list into Unix mode 0700; one that named the
// owner by the "owner rights" SID came out there as mode 000, which shut
// out a user who is not root too.
bool MakeStateFolder(const std::wstring& path);

}  // namespace batch
