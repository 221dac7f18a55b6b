// SPDX-License-Identifier: MIT
#pragma once
// The code page's lead bytes, or UTF-8, for tests of Windows paths,
// installed as the Windows program installs its own at start, and put back
// afterwards.

#include <initializer_list>
#include <utility>

#include "text/Text.h"

namespace batch::testing {

// The bytes from `first` to `last` of each range lead.
inline LeadByteTable LeadBytes(std::initializer_list<std::pair<int, int>> ranges) {
  LeadByteTable table{};
  for (const auto& [first, last] : ranges) {
    for (int byte = first; byte <= last; ++byte) table[byte] = true;
  }
  return table;
}

inline const LeadByteTable kCodePage936 = LeadBytes({{0x81, 0xFE}});

class ScopedLeadBytes {
 public:
  explicit ScopedLeadBytes(const LeadByteTable& table) : previous_(InstallLeadBytes(&table)) {}
  ~ScopedLeadBytes() { InstallLeadBytes(previous_); }
  ScopedLeadBytes(const ScopedLeadBytes&) = delete;
  ScopedLeadBytes& operator=(const ScopedLeadBytes&) = delete;

 private:
  const LeadByteTable* previous_;
};

// UTF-8 as the process's code page, as the Windows program installs it
// where the system gives it UTF-8.
class ScopedUtf8CodePage {
 public:
  ScopedUtf8CodePage() : previous_(InstallUtf8CodePage(true)) {}
  ~ScopedUtf8CodePage() { InstallUtf8CodePage(previous_); }
  ScopedUtf8CodePage(const ScopedUtf8CodePage&) = delete;
  ScopedUtf8CodePage& operator=(const ScopedUtf8CodePage&) = delete;

 private:
  bool previous_;
};

}  // namespace batch::testing
