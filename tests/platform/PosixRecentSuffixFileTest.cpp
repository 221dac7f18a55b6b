// SPDX-License-Identifier: MIT
// The recent suffixes' file on Linux, on real files: the user's alone,
// replaced whole, and no file where the state folder is missing.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/posix/PosixRecentSuffixFile.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::TempFolder;

TEST(PosixRecentSuffixFile, IsReplacedWholeAndReadableByTheUserAlone) {
  TempFolder folder;
  PosixRecentSuffixFile file(folder.Root());
  EXPECT_EQ(file.Read(), std::nullopt);
  ASSERT_TRUE(file.Write("first\n"));
  ASSERT_TRUE(file.Write("second\n"));
  EXPECT_EQ(file.Read(), "second\n");
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"recent-suffixes=second\n"});  // no new file left beside it
  struct stat st{};
  ASSERT_EQ(stat(folder.Path("recent-suffixes").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PosixRecentSuffixFile, AMissingFolderOrOneThatIsNoFileHoldsNoList) {
  TempFolder folder;
  PosixRecentSuffixFile missing(folder.Path("gone"));
  EXPECT_FALSE(missing.Write("png\n"));
  EXPECT_EQ(missing.Read(), std::nullopt);
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{});

  folder.MakeFolder("recent-suffixes");  // in the file's place
  PosixRecentSuffixFile blocked(folder.Root());
  EXPECT_FALSE(blocked.Write("png\n"));
  EXPECT_EQ(blocked.Read(), "");
}

}  // namespace
}  // namespace batch
