// SPDX-License-Identifier: MIT
// The Windows adapter on real files under Wine, in code page 936.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32WideText.h"
#include "rename/RenameDroppedFiles.h"
#include "tests/support/InCodePage936.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::TempFolder;

using Win32FileExists = testing::InCodePage936;
using Win32RenameFile = testing::InCodePage936;
using Win32MoveAnswersTaken = testing::InCodePage936;
using Win32RenameOne = testing::InCodePage936;

TEST_F(Win32FileExists, IsADirectorySearchWithPatterns) {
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

TEST_F(Win32RenameFile, MovesFilesAndFoldersButNeverOntoAnEntry) {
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
    EXPECT_EQ(WideText(result.reason.text.View(), CodePageOf(result.reason.coding)), c.reason);
  }
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"b.txt=B", "d.png/", "e/", "\xD5\x5C.png=A"}));
}

// A new name beyond the ANSI calls' reach is not made: under Wine MoveFileA
// would make it, and no later call, the undo's included, would find it.
TEST_F(Win32RenameFile, MakesNoNameTheAnsiCallsCannotReach) {
  TempFolder folder;
  folder.MakeFile("a.txt", "A");
  Win32FileSystem files;
  // Names that make paths of MAX_PATH characters and of ten fewer.
  auto nameMaking = [&](std::size_t pathLength) {
    return std::string(pathLength - folder.Path("x.png").size() + 1, 'n') + ".png";
  };
  const MoveResult refused =
      files.RenameFile(folder.Path("a.txt").c_str(), folder.Path(nameMaking(MAX_PATH)).c_str());
  EXPECT_EQ(refused.status, MoveStatus::Failed);
  EXPECT_FALSE(refused.reason.text.View().empty());
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a.txt=A"});
  const std::string reached = folder.Path(nameMaking(MAX_PATH - 10));
  ASSERT_EQ(files.RenameFile(folder.Path("a.txt").c_str(), reached.c_str()).status, MoveStatus::Moved);
  EXPECT_TRUE(files.Identity(reached.c_str()).has_value());
}

// The identity that the undo checks is the volume's serial number and the
// file index, which no two entries share, with the creation time (how it
// follows a rename is tested with the renaming on disk). It is read even
// while another program holds the file open without sharing it.
TEST(Win32Identity, IsTheVolumeAndTheFileIndex) {
  TempFolder folder;
  folder.MakeFile("a.txt", "A");
  folder.MakeFile("b.txt", "B");
  Win32FileSystem files;
  const auto a = files.Identity(folder.Path("a.txt").c_str());
  const auto b = files.Identity(folder.Path("b.txt").c_str());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->volume, 0u);
  EXPECT_EQ(a->volume, b->volume);
  EXPECT_NE(a->file, b->file);

  HANDLE held = CreateFileA(folder.Path("a.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(files.Identity(folder.Path("a.txt").c_str()), a);
  CloseHandle(held);
}

TEST_F(Win32MoveAnswersTaken, ExceptWhereTheSearchMatchesMoreThanTheExactName) {
  Win32FileSystem files;
  const struct {
    const char* to;
    bool answers;
  } cases[] = {
      {"C:\\d\\a.png", true}, {"C:\\d\\\xD5\x5C.png", true}, {"C:\\d\\a.*", false},
      {"C:\\d\\a.p?g", false}, {"C:\\d\\a.<", false},          {"C:\\d\\a.\"", false},
      {"C:\\d\\a.png.", false}, {"C:\\d\\a.png ", false},         {"C:\\d\\a.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(files.MoveAnswersTaken(c.to), c.answers);
  }
}

// What the renaming makes of names that the move alone would misjudge: the
// 8.3 name of another file (MoveFileA finds it taken, error 183, as the
// search did), patterns (MoveFileA refuses them, error 123, whatever the
// search matched), and a trailing dot that names the file itself (MoveFileA
// reports that move done without doing it).
TEST_F(Win32RenameOne, EndsAsTheSearchBeforeEachMoveDid) {
  TempFolder folder;
  folder.MakeFile("abcdefghijkl.txt", "L");
  char alias[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA(folder.Path("abcdefghijkl.txt").c_str(), alias, MAX_PATH), 0u);
  std::string shortStem = alias;
  shortStem = shortStem.substr(shortStem.rfind('\\') + 1);
  shortStem = shortStem.substr(0, shortStem.rfind('.'));  // e.g. "ABCD~CMK"
  folder.MakeFile(shortStem + ".doc", "S");
  folder.MakeFile("a.txt", "A");
  folder.MakeFolder("a.png");
  folder.MakeFile("a..png", "B");
  folder.MakeFile("p.png", "P");
  folder.MakeFile("w.txt", "W");

  Win32FileSystem files;
  const struct {
    std::string path;
    const char* suffix;
    RenameOutcome outcome;
    const wchar_t* reason;
  } cases[] = {
      {shortStem + ".doc", "TXT", RenameOutcome::Renamed, L""},
      {"a.txt", "png", RenameOutcome::Renamed, L""},
      {"p.png", "png.", RenameOutcome::Renamed, L""},
      {"w.txt", "*", RenameOutcome::Failed, L"无效名字。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const RenameResult result = RenameOne(folder.Path(c.path).c_str(), c.suffix, files, kWindowsPaths);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(WideText(result.reason.text.View(), CodePageOf(result.reason.coding)), c.reason);
  }
  std::vector<std::string> expected{"a...png=A",      "a..png=B", "a.png/", "abcdefghijkl.txt=L",
                                    shortStem + "..TXT=S", "p..png=P", "w.txt=W"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Tree(), expected);
}

}  // namespace
}  // namespace batch
