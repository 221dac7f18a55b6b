// SPDX-License-Identifier: MIT
// The lead bytes that the Windows program installs, read from the system:
// in code page 936, "€" (0x80) and 0xFF stand alone.

#include <gtest/gtest.h>

#include "platform/win32/Win32CodePage.h"
#include "tests/support/InCodePage936.h"

namespace batch {
namespace {

using SystemLeadBytesIn936 = testing::InCodePage936;

TEST_F(SystemLeadBytesIn936, AreThatCodePagesOwn) {
  const LeadByteTable& lead = SystemLeadBytes();
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(lead[byte], byte >= 0x81 && byte <= 0xFE);
  }
}

}  // namespace
}  // namespace batch
