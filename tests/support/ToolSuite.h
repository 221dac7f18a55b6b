// SPDX-License-Identifier: MIT
#pragma once
// A test suite that shares one running batch-suffix.exe: started before its
// first test and closed after its last, which must end it with exit code 0.
// The including test program names the program in BATCH_SUFFIX_EXE.

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/RunningTool.h"

namespace batch::testing {

class ToolSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tool = new RunningTool(WinePath(BATCH_SUFFIX_EXE)); }
  static void TearDownTestSuite() {
    EXPECT_EQ(tool->Close(), std::optional<DWORD>(0));
    delete tool;
    tool = nullptr;
  }

  inline static RunningTool* tool = nullptr;
};

}  // namespace batch::testing
