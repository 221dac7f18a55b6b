// SPDX-License-Identifier: MIT
// Which dropped Windows paths may be renamed: only full paths that Win32
// resolves to exactly the dropped file.

#include <gtest/gtest.h>

#include "shell/drop/WindowsPathCheck.h"

namespace batch {
namespace {

TEST(WindowsPathProblem, LeavesOutWhatWin32WouldResolveToAnotherFile) {
  const struct {
    const char* path;
    const char* problem;  // nullptr: may be renamed
  } cases[] = {
      {"C:\\d\\a.txt", nullptr},
      {"c:/d/a.txt", nullptr},
      {"C:\\d.e\\name", nullptr},
      {"\\\\server\\share\\a.txt", nullptr},
      {"\\\\?\\C:\\d\\a.", nullptr},  // taken literally by Win32
      {"\\\\.\\C:\\d\\a.txt", nullptr},
      {"C:\\\xD5\x5C\\a.txt", nullptr},  // 0x5C is the second byte of a character
      {"C:\\d\\console.txt", nullptr},
      {"C:\\aux\\a.txt", nullptr},  // only the last name can be a device here
      {"C:\\d\\com0", nullptr},
      {"rel.txt", kNotAFullPath},
      {"\\d\\a.txt", kNotAFullPath},
      {"C:a.txt", kNotAFullPath},
      {"\\\\server\\share", kNotAFullPath},
      {"\\\\server\\\\a.txt", kNotAFullPath},
      {"", kNotAFullPath},
      {"C:\\d\\a\r\nC:\\d\\b", kLineBreakInPath},
      {"\\\\?\\C:\\d\\a\nb", kLineBreakInPath},
      {"C:\\d\\a.", kNameEndsInDotOrSpace},
      {"C:\\d\\a.txt ", kNameEndsInDotOrSpace},
      {"C:\\d.\\a.txt", kNameEndsInDotOrSpace},
      {"C:\\d\\..\\a.txt", kNameEndsInDotOrSpace},
      {"C:\\d\\aux", kDeviceName},
      {"C:\\d\\COM1.txt", kDeviceName},
      {"C:\\d\\prn.tar.gz", kDeviceName},
      {"C:/d/Lpt9", kDeviceName},
      {"C:\\d\\nul .txt", kDeviceName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const char* problem = WindowsPathProblem(c.path);
    EXPECT_STREQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace batch
