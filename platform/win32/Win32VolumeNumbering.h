// SPDX-License-Identifier: MIT
#pragma once
// Whether a volume keeps its file numbers for an entry's whole life. NTFS
// does; FAT and exFAT make a file's number from where its name is stored,
// so a rename to a longer name may give it another one.

#include <windows.h>

#include <vector>

namespace batch {

class Win32VolumeNumbering {
 public:
  // For the volume of an open entry, by its serial number: asked of the
  // system once per volume.
  bool NumbersLast(HANDLE entry, DWORD serial);

 private:
  struct Known {
    DWORD serial;
    bool numbersLast;
  };
  std::vector<Known> known_;
};

}  // namespace batch
