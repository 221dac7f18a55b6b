// SPDX-License-Identifier: MIT
// The Windows undo folder's clock: the time a batch is named by counts from
// 1970 as the record's readers expect, not from 1601 as FILETIME does.

#include <gtest/gtest.h>

#include <ctime>

#include "platform/win32/Win32UndoFolder.h"

namespace batch {
namespace {

TEST(Win32UndoFolder, NowCountsSecondsFrom1970LikeTheCLibrary) {
  Win32UndoFolder folder(L"C:\\unused");
  const std::time_t before = std::time(nullptr);
  const auto seconds = static_cast<std::time_t>(folder.Now() / 1000000000u);
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);
}

}  // namespace
}  // namespace batch
