// SPDX-License-Identifier: MIT
#include "platform/win32/Win32CodePage.h"

#include <windows.h>

namespace batch {

const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable table = [] {
    LeadByteTable lead{};
    for (int byte = 0; byte < 256; ++byte) lead[byte] = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte)) != FALSE;
    return lead;
  }();
  return table;
}

}  // namespace batch
