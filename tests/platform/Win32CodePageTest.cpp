// SPDX-License-Identifier: MIT
// The lead bytes the Windows program installs, read from code page 936
// under Wine: "€" (0x80) and 0xFF stand alone.

#include <gtest/gtest.h>

#include "platform/win32/Win32CodePage.h"

namespace batch {
namespace {

TEST(SystemLeadBytes, AreCodePage936s) {
  const LeadByteTable& lead = SystemLeadBytes();
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(lead[byte], byte >= 0x81 && byte <= 0xFE);
  }
}

}  // namespace
}  // namespace batch
