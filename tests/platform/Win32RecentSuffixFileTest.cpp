// SPDX-License-Identifier: MIT
// The recent suffixes' file on Windows, on real files under Wine: replaced
// whole, no file where the state folder is missing, and the suffixes kept
// in UTF-8, read back in code page 936 where it holds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Win32RecentSuffixFile.h"
#include "tests/support/InCodePage936.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

std::wstring Wide(const std::string& ansi) { return std::wstring(ansi.begin(), ansi.end()); }  // ASCII paths

TEST(Win32RecentSuffixFile, IsReplacedWholeAndMissingWithoutItsFolder) {
  testing::TempFolder folder;
  Win32RecentSuffixFile file(Wide(folder.Root()));
  EXPECT_EQ(file.Read(), std::nullopt);
  ASSERT_TRUE(file.Write("first\n"));
  ASSERT_TRUE(file.Write("second\n"));
  EXPECT_EQ(file.Read(), "second\n");
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"recent-suffixes=second\n"});  // no new file left beside it

  Win32RecentSuffixFile missing(Wide(folder.Path("gone")));
  EXPECT_FALSE(missing.Write("png\n"));
  EXPECT_EQ(missing.Read(), std::nullopt);
}

using Win32RecentSuffixFileIn936 = testing::InCodePage936;

TEST_F(Win32RecentSuffixFileIn936, KeepsSuffixesInUtf8AndLeavesOutWhatTheCodePageLacks) {
  Win32RecentSuffixFile file(L"");
  const std::string picture936 = "\xCD\xBC\xC6\xAC", pictureUtf8 = "\xE5\x9B\xBE\xE7\x89\x87";  // 图片
  EXPECT_EQ(file.Stored(picture936.c_str()), pictureUtf8);
  EXPECT_EQ(file.Stored("png"), "png");
  ASSERT_TRUE(file.Recalled(pictureUtf8).has_value());
  EXPECT_EQ(file.Recalled(pictureUtf8)->View(), picture936);
  EXPECT_EQ(file.Recalled("\xF0\x9F\x98\x80"), std::nullopt);  // an emoji
  EXPECT_EQ(file.Recalled("\xFF"), std::nullopt);              // no UTF-8
}

}  // namespace
}  // namespace batch
