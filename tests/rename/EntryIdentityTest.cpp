// SPDX-License-Identifier: MIT
// What makes an entry itself: its disk's number and its own where the disk
// keeps the numbers, else its size and time of change.

#include <gtest/gtest.h>

#include "rename/FileSystem.h"

namespace batch {
namespace {

// The renamed entry, and one that might stand at its new name later. On
// Windows a file made within seconds of a deletion under the same name takes
// the old creation time ("tunnelling"), and copy tools keep it: only the
// file index tells such a file apart. FAT, exFAT and FUSE disks give an
// entry another number when they come back (Windows FAT also after a rename
// to a longer name): there the size and the time of change stand in.
TEST(EntryIdentity, TellsEntriesApartByWhatLasts) {
  const EntryFacts ntfs{0x1234ABCD, true, 42, 1000, 7, 2000};
  const EntryFacts fat{0, false, 42, 1000, 7, 2000};
  const struct {
    const char* what;
    EntryFacts renamed, found;
    bool same;
  } cases[] = {
      {"the entry itself", ntfs, ntfs, true},
      {"another file with its creation time", ntfs, {0x1234ABCD, true, 43, 1000, 7, 2000}, false},
      {"another file born later", ntfs, {0x1234ABCD, true, 42, 1001, 7, 2000}, false},
      {"its number on another disk", ntfs, {0x5678, true, 42, 1000, 7, 2000}, false},
      {"the entry written to since", ntfs, {0x1234ABCD, true, 42, 1000, 9, 3000}, true},
      {"the entry under a new number", fat, {0, false, 99, 1000, 7, 2000}, true},
      {"the entry with no birth told", fat, {0, false, 42, 0, 7, 2000}, true},
      {"an entry of another size", fat, {0, false, 42, 1000, 8, 2000}, false},
      {"an entry changed at another time", fat, {0, false, 42, 1000, 7, 2001}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IdentityFrom(c.renamed) == IdentityFrom(c.found), c.same);
  }
}

}  // namespace
}  // namespace batch
