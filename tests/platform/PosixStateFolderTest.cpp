// SPDX-License-Identifier: MIT
// The state folder on real files: made, or made again, the user's alone.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/PosixStateFolder.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::TempFolder;

// The mask keeps the setuid, setgid and sticky bits as well as the permissions, and a failed stat
// gives 0, the same value the cases use for a folder that is not there.
mode_t ModeOf(const std::string& path) {
  struct stat status{};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PosixStateFolder, IsTheUsersAlone) {
  const struct {
    const char* what;
    mode_t before;  // 0: not there
    mode_t after;
  } cases[] = {
      {"made with its parents", 0, 0700},
      {"open to all", 0777, 0700},
      {"readable by the group", 0750, 0700},
      {"the user's already", 0700, 0700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Path("state/batch-suffix");
    // A folder that already exists is laid with the case's mode first; MakeStateFolder is expected
    // to narrow any looser mode, such as 0777 or 0750, to 0700 instead of refusing it.
    if (c.before != 0) {
      folder.MakeFolder("state");
      folder.MakeFolder("state/batch-suffix");
      ASSERT_EQ(chmod(path.c_str(), c.before), 0);
    }
    EXPECT_TRUE(MakeStateFolder(path));
    EXPECT_EQ(ModeOf(path), c.after);
  }
}

TEST(PosixStateFolder, IsNotUsedWhereItCannotBeTheUsers) {
  TempFolder folder;
  folder.MakeFile("a-file");
  // A file in the folder's place and an empty path are both expected to be refused.
  EXPECT_FALSE(MakeStateFolder(folder.Path("a-file")));
  EXPECT_FALSE(MakeStateFolder(""));
  // Handing a folder to another user needs root, so the rest is skipped for anyone else.
  if (geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
  folder.MakeFolder("others");
  const std::string others = folder.Path("others");
  ASSERT_EQ(chmod(others.c_str(), 0777), 0);
  // The folder gets another user's ids, so it cannot be the running user's.
  ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(MakeStateFolder(others));
  EXPECT_EQ(ModeOf(others), 0777u) << "another user's folder is left as it is";
}

}  // namespace
}  // namespace batch
