// SPDX-License-Identifier: MIT
#pragma once
// The check that a record's new names pass before anything is moved back.

#include <string>

namespace batch {

// True when the new name that a record's entry rebuilds names an entry in
// its old name's folder: the two agree up to the old name's last separator,
// and what follows in the new name is one name (no separator, and on
// Windows no colon, which names a drive or a data stream), not the folder
// or its parent ("", "." or ".."; on Windows any run of dots and spaces). A
// batch's new names always are. The path's own form tells whose it is: one
// that begins with '/' is read as Linux reads it, any other as Windows
// does, by the code page's characters, which the new name may join
// differently (a lone lead byte at the old name's end takes the next byte).
bool StaysInItsFolder(const char* oldName, const std::string& newName);

}  // namespace batch
