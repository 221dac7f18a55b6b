// SPDX-License-Identifier: MIT
#pragma once
// The volume that a path lies on: its serial number, and whether it keeps
// its file numbers for an entry's whole life. NTFS does; FAT and exFAT make
// a file's number from where its name is stored, so a rename to a longer
// name may give it another one.

#include <windows.h>

#include <string>
#include <vector>

#include "text/Text.h"

namespace batch {

struct Win32Volume {
  DWORD serial = 0;  // 0: not known
  bool numbersLast = true;
};

class Win32Volumes {
 public:
  // The volume of the path's drive or share, asked of the system once for
  // each every few seconds: asking it of each entry's handle costs more than
  // its move under Wine, which fetches the serial from another process
  // every time, and a stick swapped for another under the same letter is
  // seen by the next batch. A volume mounted in a folder counts as its
  // drive's.
  Win32Volume Of(TextRef path);

 private:
  static constexpr ULONGLONG kKnownFor = 5000;  // ms
  struct Known {
    std::wstring root;
    Win32Volume volume;
    ULONGLONG askedAt = 0;
  };
  std::vector<Known> known_;
};

}  // namespace batch
