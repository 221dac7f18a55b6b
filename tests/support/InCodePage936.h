// SPDX-License-Identifier: MIT
#pragma once
// For tests whose names are cut by the characters of code page 936 (誠 is
// the bytes D5 5C): they run where the system's code page is 936, as the
// Windows suite runs under Wine with LC_ALL=zh_CN.UTF-8, and are skipped,
// saying why, anywhere else.

#include <gtest/gtest.h>

#include <windows.h>

namespace batch::testing {

class InCodePage936 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GetACP() != 936) GTEST_SKIP() << "needs the system code page 936; this one is " << GetACP();
  }
};

}  // namespace batch::testing
