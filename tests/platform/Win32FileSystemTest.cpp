// SPDX-License-Identifier: MIT
// The Windows adapter on real files under Wine, in code page 936.

#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32WideText.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::TempFolder;

TEST(Win32Process, RunsInCodePage936) { EXPECT_EQ(GetACP(), 936u); }

TEST(Win32FileExists, IsADirectorySearchWithPatterns) {
  TempFolder folder;
  folder.MakeFile("a.png");
  folder.MakeFolder("photos");
  folder.MakeFile("\xD5\x5C.txt");  // 誠.txt

  Win32FileSystem files;
  const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"a.png", true},   {"A.PNG", true},  {"photos", true},    {"a.*", true},
      {"?.png", true},   {"b.png", false}, {"photos\\", false}, {"\xD5\x5C.txt", true},
      {"\xD5\x5C", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.FileExists(folder.Path(c.name).c_str()), c.exists);
  }
}

TEST(Win32RenameFile, MovesFilesAndFoldersButNeverOntoAnEntry) {
  TempFolder folder;
  folder.MakeFile("a.txt", "A");
  folder.MakeFile("b.txt", "B");
  folder.MakeFolder("d");
  folder.MakeFolder("e");
  Win32FileSystem files;
  const struct {
    const char* from;
    const char* to;
    MoveStatus status;
    const wchar_t* reason;  // the system's words (Wine's) or the tool's
  } cases[] = {
      {"a.txt", "b.txt", MoveStatus::TargetTaken, L""},
      {"d", "e", MoveStatus::TargetTaken, L""},
      {"a.txt", "E", MoveStatus::TargetTaken, L""},
      {"gone", "x", MoveStatus::Failed, L"找不到文件。"},
      {"a.txt", "no\\x", MoveStatus::Failed, L"找不到路径。"},
      {"a.txt", "\xD5\x5C.png", MoveStatus::Moved, L""},
      {"d", "d.png", MoveStatus::Moved, L""},
      // Wine reports a change of case alone as done and keeps the old name:
      // the folder's own spelling shows it.
      {"b.txt", "B.TXT", MoveStatus::Failed, L"文件系统没有改变名称的大小写"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const MoveResult result = files.RenameFile(folder.Path(c.from).c_str(), folder.Path(c.to).c_str());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(WideText(result.reason.View(), CodePageOf(result.reasonCoding)), c.reason);
  }
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"b.txt=B", "d.png/", "e/", "\xD5\x5C.png=A"}));
}

}  // namespace
}  // namespace batch
