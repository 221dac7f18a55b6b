// SPDX-License-Identifier: MIT
// The walk through a dropped list and the decisions per path, against an
// in-memory file system that records every question and move.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rename/RenameDroppedFiles.h"
#include "tests/support/FatalTrap.h"
#include "tests/support/LeadBytes.h"
#include "tests/support/RecordedProgress.h"
#include "tests/support/RenameFakes.h"

namespace batch {
namespace {

using testing::FakeFileSystem;
using testing::StopAfterMoves;
using testing::RecordedNotices;

// One drop from start to finish: the files before it, the bytes received and the suffix typed,
// then every move in the order it was tried, each written "from -> to", and the files left
// afterwards.
struct DropCase {
  const char* name;
  PathRule rule;
  std::set<std::string> before;
  const char* received;
  const char* suffix;
  std::vector<std::string> moves;
  std::set<std::string> after;
};

// Each taken name adds one dot before the suffix, so with a.png and a..png present, a.txt becomes
// a...png. Two a-stems in one drop become a.png and then a..png. After the last line break, a
// remainder counts as a path only from five bytes on, yet a lone two-byte path still counts. The
// suffix follows the stem's dot as typed, so ".png" gives a..png and "" gives "a.". With 0xD5 0x5C
// read as one character, "C:\a.b<D5 5C>c" is one name whose stem is "a".
const DropCase kDrops[] = {
    {"lone path", kWindowsPaths, {"C:\\d\\a.txt"}, "C:\\d\\a.txt", "jpg",
     {"C:\\d\\a.txt -> C:\\d\\a.jpg"}, {"C:\\d\\a.jpg"}},
    {"two paths, empty remainder skipped", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\b.doc"},
     "C:\\d\\a.txt\r\nC:\\d\\b.doc\r\n", "png",
     {"C:\\d\\a.txt -> C:\\d\\a.png", "C:\\d\\b.doc -> C:\\d\\b.png"},
     {"C:\\d\\a.png", "C:\\d\\b.png"}},
    {"remainder of five bytes or more is a path", kWindowsPaths, {"C:\\a.txt", "C:\\bb"},
     "C:\\a.txt\r\nC:\\bb", "png", {"C:\\a.txt -> C:\\a.png", "C:\\bb -> C:\\bb.png"},
     {"C:\\a.png", "C:\\bb.png"}},
    {"remainder of four bytes is not", kWindowsPaths, {"C:\\a.txt", "b.tx"},
     "C:\\a.txt\r\nb.tx", "png", {"C:\\a.txt -> C:\\a.png"}, {"C:\\a.png", "b.tx"}},
    {"a short lone path is still a path", kWindowsPaths, {"ab"}, "ab", "png",
     {"ab -> ab.png"}, {"ab.png"}},
    {"empty lines are not paths", kWindowsPaths, {"C:\\d\\a.txt"},
     "\r\n\r\nC:\\d\\a.txt\r\n", "png", {"C:\\d\\a.txt -> C:\\d\\a.png"}, {"C:\\d\\a.png"}},
    {"no suffix gets a dot", kWindowsPaths, {"C:\\d\\readme"}, "C:\\d\\readme", "png",
     {"C:\\d\\readme -> C:\\d\\readme.png"}, {"C:\\d\\readme.png"}},
    {"dot only in a folder name", kWindowsPaths, {"C:\\d.old\\readme"}, "C:\\d.old\\readme", "png",
     {"C:\\d.old\\readme -> C:\\d.old\\readme.png"}, {"C:\\d.old\\readme.png"}},
    {"collision chain", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a.png", "C:\\d\\a..png"},
     "C:\\d\\a.txt", "png", {"C:\\d\\a.txt -> C:\\d\\a...png"},
     {"C:\\d\\a.png", "C:\\d\\a..png", "C:\\d\\a...png"}},
    {"same stems in one drop", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a.doc"},
     "C:\\d\\a.txt\r\nC:\\d\\a.doc\r\n", "png",
     {"C:\\d\\a.txt -> C:\\d\\a.png", "C:\\d\\a.doc -> C:\\d\\a..png"},
     {"C:\\d\\a.png", "C:\\d\\a..png"}},
    {"already carrying the suffix: left alone", kWindowsPaths, {"C:\\d\\a.png"}, "C:\\d\\a.png",
     "png", {}, {"C:\\d\\a.png"}},
    {"case-only change on Windows", kWindowsPaths, {"C:\\d\\a.PNG"}, "C:\\d\\a.PNG", "png",
     {"C:\\d\\a.PNG -> C:\\d\\a.png"}, {"C:\\d\\a.png"}},
    {"case differs on Linux: an ordinary collision", kPosixPaths, {"/d/a.PNG", "/d/a.png"},
     "/d/a.PNG", "png", {"/d/a.PNG -> /d/a..png"}, {"/d/a.png", "/d/a..png"}},
    {"empty suffix leaves the stem", kWindowsPaths, {"C:\\d\\a.txt"}, "C:\\d\\a.txt", "",
     {"C:\\d\\a.txt -> C:\\d\\a."}, {"C:\\d\\a."}},
    {"suffix typed with its dot", kWindowsPaths, {"C:\\d\\a.txt"}, "C:\\d\\a.txt", ".png",
     {"C:\\d\\a.txt -> C:\\d\\a..png"}, {"C:\\d\\a..png"}},
    {"a folder is renamed like a file", kWindowsPaths, {"C:\\d\\photos.2019"},
     "C:\\d\\photos.2019", "png", {"C:\\d\\photos.2019 -> C:\\d\\photos.png"},
     {"C:\\d\\photos.png"}},
    {"empty drop: nothing tested or moved", kWindowsPaths, {}, "", "png", {}, {}},
    {"0x5C as a second byte is no separator", kWindowsPaths, {"C:\\a.b\xD5\x5C" "c"},
     "C:\\a.b\xD5\x5C" "c", "png", {"C:\\a.b\xD5\x5C" "c -> C:\\a.png"}, {"C:\\a.png"}},
    {"UTF-8 names stay in their folder", kPosixPaths, {"/d/x.\xE4\xB8\xAD/name", "/d/\xE4\xB8\xAD"},
     "/d/x.\xE4\xB8\xAD/name\r\n/d/\xE4\xB8\xAD\r\n", "png",
     {"/d/x.\xE4\xB8\xAD/name -> /d/x.\xE4\xB8\xAD/name.png", "/d/\xE4\xB8\xAD -> /d/\xE4\xB8\xAD.png"},
     {"/d/x.\xE4\xB8\xAD/name.png", "/d/\xE4\xB8\xAD.png"}},
};

// Every case here ends with exactly one notice: the bare completion text under "信息：". That
// includes the empty drop and the file left alone, because no case fails.
TEST(RenameDroppedFiles, RenamesEveryListedPathInOrder) {
  for (const DropCase& c : kDrops) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files(c.before);
    const Text suffix = Text::FromBytes(c.suffix);
    RecordedNotices notice;
    // No progress pace is passed, so the walk reports no progress.
    RenameDroppedFiles(c.received, {suffix}, {files, notice, c.rule});
    EXPECT_EQ(files.moves, c.moves);
    // `after` is a std::set, so the expected listing is in sorted order.
    EXPECT_EQ(files.Listing(), std::vector<std::string>(c.after.begin(), c.after.end()));
    EXPECT_EQ(notice.Texts(), std::vector<std::string>{"改名完毕！"});
    EXPECT_EQ(notice.captions, std::vector<std::string>{"信息："});
  }
}

// Here RenameOne tries each candidate name by moving to it and adds one more dot after each
// refusal. With a.png and a..png taken, two moves are refused before a...png succeeds. When the
// source is gone, the walk stops at the first move that fails for another reason: here a..png.
TEST(RenameOne, WhereTheMoveTellsATakenNameNothingIsTestedBeforeIt) {
  const struct {
    const char* name;
    PathRule rule;
    std::set<std::string> before;
    const char* path;
    const char* suffix;
    RenameOutcome outcome;
    std::vector<std::string> moves;
  } cases[] = {
      {"free at once", kPosixPaths, {"/d/a.txt"}, "/d/a.txt", "png", RenameOutcome::Renamed,
       {"/d/a.txt -> /d/a.png"}},
      {"each taken name costs one move", kPosixPaths, {"/d/a.txt", "/d/a.png", "/d/a..png"}, "/d/a.txt",
       "png", RenameOutcome::Renamed, {"/d/a.txt -> /d/a.png", "/d/a.txt -> /d/a..png", "/d/a.txt -> /d/a...png"}},
      {"already carrying the suffix: left alone", kPosixPaths, {"/d/a.png"}, "/d/a.png", "png",
       RenameOutcome::AlreadyNamed, {}},
      {"case-only change on Windows", kWindowsPaths, {"C:\\d\\a.PNG"}, "C:\\d\\a.PNG", "png",
       RenameOutcome::Renamed, {"C:\\d\\a.PNG -> C:\\d\\a.png"}},
      {"dots cannot free it", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a."}, "C:\\d\\a.txt", "",
       RenameOutcome::Failed, {"C:\\d\\a.txt -> C:\\d\\a."}},
      {"the source gone: its own reason", kPosixPaths, {"/d/a.png"}, "/d/a.txt", "png", RenameOutcome::Failed,
       {"/d/a.txt -> /d/a.png", "/d/a.txt -> /d/a..png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files(c.before);
    // The move itself now reports a taken target, so no existence test is needed first.
    files.moveAnswers = true;
    const RenameResult result = RenameOne(c.path, c.suffix, files, c.rule);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(files.moves, c.moves);
    // This is zero in every case, including the Windows ones.
    EXPECT_EQ(files.existenceTests, 0);
  }
}

// A refused suffix is caught before any path is touched: with "\\x" on Windows, not even a.txt is
// tested, although it exists. A list of empty lines yields no path at all.
TEST(RenameDroppedFiles, NothingIsTestedOrMovedForEmptyPathsOrARefusedSuffix) {
  const struct {
    const char* received;
    const char* suffix;
  } cases[] = {
      {"\r\n\r\n", "png"},
      {"C:\\d\\a.txt\r\nC:\\d\\b.txt\r\n", "\\x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.received);
    FakeFileSystem files({"C:\\d\\a.txt", "C:\\d\\a"});
    const Text suffix = Text::FromBytes(c.suffix);
    RecordedNotices notice;
    RenameDroppedFiles(c.received, {suffix}, {files, notice, kWindowsPaths});
    EXPECT_EQ(files.existenceTests, 0);
    EXPECT_TRUE(files.moves.empty());
  }
}

// A target that differs from its source only in letter case is moved once, with no existence test,
// and counts as renamed.
TEST(RenameOne, ACaseOnlyChangeOnWindowsIsMovedWithoutACollisionTest) {
  // Windows finds a.PNG itself when asked for a.png; testing would add dots.
  FakeFileSystem files({"C:\\d\\\xD5\x5C" "A.PNG"});
  EXPECT_EQ(RenameOne("C:\\d\\\xD5\x5C" "A.PNG", "png", files, kWindowsPaths).outcome, RenameOutcome::Renamed);
  EXPECT_EQ(files.existenceTests, 0);
  // A second byte that looks like a letter is part of a character, not a letter.
  FakeFileSystem other({"C:\\d\\x.\x81" "A"});
  // The target is therefore a new name rather than a case change, so it gets the one existence
  // test that any new name gets before its move.
  EXPECT_EQ(RenameOne("C:\\d\\x.\x81" "A", "\x81" "a", other, kWindowsPaths).outcome, RenameOutcome::Renamed);
  EXPECT_EQ(other.existenceTests, 1);
}

// Where the code page is UTF-8, 0x5C after any byte is a backslash, and a
// suffix of any script is a name.
TEST(RenameOne, UnderUtf8ASuffixNamesAPathByUtf8sCharacters) {
  // The UTF-8 code page holds until the end of this test.
  const testing::ScopedUtf8CodePage utf8;
  // `namesAPath` marks the suffixes that hold byte 0x5C; the three- and four-byte characters
  // without that byte are plain name characters.
  const struct {
    const char* suffix;
    bool namesAPath;
  } cases[] = {
      {"\xE5\x9B\xBE\xE7\x89\x87", false},  // 图片
      {"\xF0\x9F\x98\x80", false},
      {"\xD5\x5C", true},  // one character in 936, a byte and a backslash here
      {"\xE5\x9B\\", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suffix);
    FakeFileSystem files({"C:\\d\\\xE4\xB8\xAD.txt"});
    const RenameResult result = RenameOne("C:\\d\\\xE4\xB8\xAD.txt", c.suffix, files, kWindowsPaths);
    // A suffix that names a path fails with no move at all; any other suffix gives exactly one
    // move, to stem, dot and suffix.
    EXPECT_EQ(result.outcome, c.namesAPath ? RenameOutcome::Failed : RenameOutcome::Renamed);
    const std::vector<std::string> moves = {std::string("C:\\d\\\xE4\xB8\xAD.txt -> C:\\d\\\xE4\xB8\xAD.") +
                                            c.suffix};
    EXPECT_EQ(files.moves, c.namesAPath ? std::vector<std::string>{} : moves);
  }
}

// An empty suffix whose "a." is already taken fails without a move. A name taken only at the move
// fails after that single move. "png." still gets extra dots because it holds more than dots.
// Linux accepts "a.." as a new name.
TEST(RenameOne, OnWindowsDotsCannotFreeANameThatOnlyDotsAndSpacesWouldMake) {
  // The fake finds "a." where Win32 would find "a" under that name.
  const struct {
    const char* name;
    PathRule rule;
    std::set<std::string> before, appearing;
    const char* path;
    const char* suffix;
    RenameOutcome outcome;
    std::vector<std::string> moves;
  } cases[] = {
      {"empty suffix, the name taken", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a."}, {}, "C:\\d\\a.txt", "",
       RenameOutcome::Failed, {}},
      {"dots and spaces only", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a.. "}, {}, "C:\\d\\a.txt", ". ",
       RenameOutcome::Failed, {}},
      {"taken at the move", kWindowsPaths, {"C:\\d\\a.txt"}, {"C:\\d\\a."}, "C:\\d\\a.txt", "",
       RenameOutcome::Failed, {"C:\\d\\a.txt -> C:\\d\\a."}},
      {"a name without suffix already is its stem", kWindowsPaths, {"C:\\d\\a"}, {}, "C:\\d\\a", "",
       RenameOutcome::AlreadyNamed, {}},
      {"a suffix with more than dots still gets dots", kWindowsPaths, {"C:\\d\\a.txt", "C:\\d\\a.png."}, {},
       "C:\\d\\a.txt", "png.", RenameOutcome::Renamed, {"C:\\d\\a.txt -> C:\\d\\a..png."}},
      {"Linux keeps its dots", kPosixPaths, {"/d/a.txt", "/d/a."}, {}, "/d/a.txt", "", RenameOutcome::Renamed,
       {"/d/a.txt -> /d/a.."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names in `appearing` are absent when tested and turn up at the move, which is then refused.
    FakeFileSystem files(c.before, {}, c.appearing);
    const RenameResult result = RenameOne(c.path, c.suffix, files, c.rule);
    EXPECT_EQ(result.outcome, c.outcome);
    // Each failure here must carry the taken-name reason `kNewNameTaken`.
    if (c.outcome == RenameOutcome::Failed) {
      EXPECT_EQ(result.reason.text.View(), kNewNameTaken);
    }
    EXPECT_EQ(files.moves, c.moves);
  }
}

TEST(RenameDroppedFiles, ARefusedStorageRequestStopsTheDropWithoutNotice) {
  using testing::CountingStorage;
  using testing::FatalReported;
  // FatalTrap makes the fatal report arrive as a FatalReported exception, so the test can watch
  // the drop end and read its message.
  testing::FatalTrap trap;
  FakeFileSystem files({"C:\\d\\a.txt", "C:\\d\\b.txt"});
  const Text suffix = Text::FromBytes("png");
  RecordedNotices notice;
  CountingStorage storage;
  // From the first move on, no storage can be had.
  files.afterFirstMove = [&] { storage.refusing = true; };
  // Storage is refused once a.txt has moved, so the walk must leave through the report before
  // b.txt is tried.
  try {
    RenameDroppedFiles("C:\\d\\a.txt\r\nC:\\d\\b.txt\r\n", {suffix}, {files, notice, kWindowsPaths});
    ADD_FAILURE() << "the drop went on after a refusal";
  } catch (const FatalReported& report) {
    // The message names the byte count of the refused request, whichever request that was.
    EXPECT_EQ(report.message, "分配 " + std::to_string(storage.lastRequestBytes) + " 字节内存失败!");
  }
  EXPECT_EQ(files.moves, std::vector<std::string>{"C:\\d\\a.txt -> C:\\d\\a.png"});
  // No completion notice follows a refused request.
  EXPECT_TRUE(notice.Texts().empty());
}

// Asked for once the file system has made `after` moves.
TEST(RenameDroppedFiles, AStopEndsTheDropBeforeTheNextPathAndShowsNoNotice) {
  const struct {
    const char* received;
    // This is the number of moves after which the stop is asked for; 0 stops the drop before its
    // first path moves.
    std::size_t stopAfter;
    std::vector<std::string> moves;
  } cases[] = {
      {"/d/a.txt", 0, {}},
      {"/d/a.txt\r\n/d/b.txt\r\n/d/last", 0, {}},
      {"/d/a.txt\r\n/d/b.txt\r\n/d/last", 1, {"/d/a.txt -> /d/a.png"}},
      {"/d/a.txt\r\n/d/b.txt\r\n/d/last", 2, {"/d/a.txt -> /d/a.png", "/d/b.txt -> /d/b.png"}},
      // Asked for during the last path: that path is finished, the notice is not shown.
      {"/d/a.txt\r\n/d/b.txt\r\n/d/last", 3,
       {"/d/a.txt -> /d/a.png", "/d/b.txt -> /d/b.png", "/d/last -> /d/last.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.received << " stopped after " << c.stopAfter);
    FakeFileSystem files({"/d/a.txt", "/d/b.txt", "/d/last"});
    const Text suffix = Text::FromBytes("png");
    RecordedNotices notice;
    testing::RecordedProgress progress;
    ProgressPace::Clock::time_point now;
    // Each look at the clock is one second later than the last, past every quiet interval, so any
    // path that completes reports progress.
    ProgressPace pace(progress, [&] { return now += std::chrono::seconds(1); });  // every path reports
    // With 3 on a three-path drop, every path is moved and still no notice shows.
    const StopAfterMoves stop(files, c.stopAfter);
    RenameDroppedFiles(c.received, {suffix, &pace}, {files, notice, kPosixPaths, &stop});
    EXPECT_EQ(files.moves, c.moves);
    EXPECT_TRUE(notice.Texts().empty());
    // The progress shown is cleared all the same.
    EXPECT_EQ(progress.Clears(), progress.Updates() > 0 ? 1 : 0);
  }
}

// The missing paths "C:\d\m01" to "C:\d\m<count>", as dropped, as listed in
// the box, and as tried.
std::string Missing(int number) {
  // Numbers under ten get a leading zero: Missing(3) is "C:\d\m03" and Missing(12) is "C:\d\m12".
  return "C:\\d\\m" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}
// Each path ends in "\r\n", so no remainder is left to weigh.
std::string MissingList(int count) {
  std::string list;
  for (int i = 1; i <= count; ++i) list += Missing(i) + "\r\n";
  return list;
}
// Each line starts with "\r\n". After the count line's own "\r\n", this leaves one blank line
// before the first entry, as in "其中 2 个未能改名。\r\n\r\nC:\d\m01：gone".
std::string MissingLines(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "\r\n" + Missing(i) + "：gone";
  return lines;
}
// Each missing path is still tried once with its plain target, and that move fails with "gone".
std::vector<std::string> MissingMoves(int count) {
  std::vector<std::string> moves;
  for (int i = 1; i <= count; ++i) moves.push_back(Missing(i) + " -> " + Missing(i) + ".png");
  return moves;
}

// Paths in `locked` refuse their move with "locked", paths that are missing fail with "gone", and
// names in `appearing` turn up only when moved to.
struct FailureCase {
  const char* name;
  PathRule rule;
  std::set<std::string> before, locked, appearing;
  std::string received;
  const char* suffix;
  std::string notice;  // the exact text of the box
  std::vector<std::string> moves;
  // Items the drop reader left out: each with the number of paths before it.
  std::vector<std::pair<const char*, std::int32_t>> leftOut = {};
};

const FailureCase kFailures[] = {
    {"reasons in list order, the left-alone not counted", kWindowsPaths,
     {"C:\\d\\a.txt", "C:\\d\\c.txt", "C:\\d\\ok.png"}, {"C:\\d\\a.txt"}, {},
     "C:\\d\\a.txt\r\nC:\\d\\gone.txt\r\nC:\\d\\ok.png\r\nC:\\d\\c.txt\r\n", "png",
     "改名完毕！\r\n其中 2 个未能改名。\r\n\r\nC:\\d\\a.txt：locked\r\nC:\\d\\gone.txt：gone",
     {"C:\\d\\a.txt -> C:\\d\\a.png", "C:\\d\\gone.txt -> C:\\d\\gone.png",
      "C:\\d\\c.txt -> C:\\d\\c.png"}},
    {"a lone path", kPosixPaths, {}, {}, {}, "/d/a.txt", "png",
     "改名完毕！\r\n其中 1 个未能改名。\r\n\r\n/d/a.txt：gone", {"/d/a.txt -> /d/a.png"}},
    {"ten failures are all listed", kWindowsPaths, {}, {}, {},
     MissingList(10), "png", "改名完毕！\r\n其中 10 个未能改名。\r\n" + MissingLines(10),
     MissingMoves(10)},
    {"past ten, the rest is counted", kWindowsPaths, {}, {}, {}, MissingList(12), "png",
     "改名完毕！\r\n其中 12 个未能改名。\r\n" + MissingLines(10) + "\r\n……另有 2 个未列出。",
     MissingMoves(12)},
    {"a slash in the suffix on Linux", kPosixPaths, {"/d/in/a.txt", "/d/in/a.x"}, {}, {},
     "/d/in/a.txt\r\n\r\n/d/in/b\r\n", "x/../../escaped",
     "改名完毕！\r\n其中 2 个未能改名。\r\n\r\n/d/in/a.txt：新后缀不能含有路径分隔符"
     "\r\n/d/in/b：新后缀不能含有路径分隔符", {}},
    {"a backslash in the suffix on Windows", kWindowsPaths, {"C:\\d\\a.txt"}, {}, {},
     "C:\\d\\a.txt", "\\..\\..\\x",
     "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nC:\\d\\a.txt：新后缀不能含有路径分隔符", {}},
    {"a slash in the suffix on Windows", kWindowsPaths, {"C:\\d\\a.txt"}, {}, {}, "C:\\d\\a.txt",
     "x/y", "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nC:\\d\\a.txt：新后缀不能含有路径分隔符", {}},
    {"a colon in the suffix on Windows", kWindowsPaths, {"C:\\d\\a.txt"}, {}, {}, "C:\\d\\a.txt",
     "png:s", "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nC:\\d\\a.txt：新后缀不能含有路径分隔符", {}},
    {"backslash and colon are name characters on Linux", kPosixPaths, {"/d/a.txt"}, {}, {},
     "/d/a.txt", "\\x:y", "改名完毕！", {"/d/a.txt -> /d/a.\\x:y"}},
    {"0x5C as a second byte is no separator", kWindowsPaths, {"C:\\d\\a.txt"}, {}, {},
     "C:\\d\\a.txt", "\xD5\x5C", "改名完毕！", {"C:\\d\\a.txt -> C:\\d\\a.\xD5\x5C"}},
    {"after 0x80, a character of its own, a backslash separates", kWindowsPaths,
     {"C:\\d\\a.txt"}, {}, {}, "C:\\d\\a.txt", "\x80\\x",
     "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nC:\\d\\a.txt：新后缀不能含有路径分隔符", {}},
    {"a slash after a first byte still separates", kWindowsPaths, {"C:\\d\\a.txt"}, {}, {},
     "C:\\d\\a.txt", "\xD5/x",
     "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nC:\\d\\a.txt：新后缀不能含有路径分隔符", {}},
    {"a target that appears at the move gets the next dot", kWindowsPaths,
     {"C:\\d\\a.txt", "C:\\d\\b.txt"}, {}, {"C:\\d\\a.png", "C:\\d\\b.png", "C:\\d\\b..png"},
     "C:\\d\\a.txt\r\nC:\\d\\b.txt\r\n", "png", "改名完毕！",
     {"C:\\d\\a.txt -> C:\\d\\a.png", "C:\\d\\a.txt -> C:\\d\\a..png",
      "C:\\d\\b.txt -> C:\\d\\b.png", "C:\\d\\b.txt -> C:\\d\\b..png",
      "C:\\d\\b.txt -> C:\\d\\b...png"}},
    {"left-out items take their places in the list", kPosixPaths, {"/d/a.txt"}, {}, {},
     "/d/a.txt\r\n/d/gone\r\n", "png",
     "改名完毕！\r\n其中 4 个未能改名。\r\n\r\nhttp://h/x：left out\r\n/d/gone：gone"
     "\r\nfile://h/y：left out\r\nfile:///z%：left out",
     {"/d/a.txt -> /d/a.png", "/d/gone -> /d/gone.png"},
     {{"http://h/x", 0}, {"file://h/y", 2}, {"file:///z%", 2}}},
    {"a drop of left-out items only", kPosixPaths, {}, {}, {}, "", "png",
     "改名完毕！\r\n其中 1 个未能改名。\r\n\r\nhttp://h/x：left out", {}, {{"http://h/x", 0}}},
    {"after a late collision the names already there are skipped", kPosixPaths,
     {"/d/a.txt", "/d/a..png"}, {}, {"/d/a.png"}, "/d/a.txt", "png", "改名完毕！",
     {"/d/a.txt -> /d/a.png", "/d/a.txt -> /d/a...png"}},
};

// The 936 lead bytes apply to every case, the POSIX ones included; they decide the 0xD5 and 0x80
// suffix cases.
TEST(RenameDroppedFiles, NamesEveryPathNotRenamedAndWhy) {
  // Windows paths by code page 936's own lead bytes, as the program has them.
  const testing::ScopedLeadBytes cp936(testing::kCodePage936);
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files(c.before, c.locked, c.appearing);
    const Text suffix = Text::FromBytes(c.suffix);
    RecordedNotices notice;
    std::vector<LeftOutItem> leftOut;
    // Each left-out item is system-coded text with the reason "left out" and its place in the path
    // count.
    for (const auto& [item, position] : c.leftOut) {
      leftOut.emplace_back(CodedText{Text::FromBytes(item), TextCoding::System}, Text::FromBytes("left out"), position);
    }
    // The left-out list is the walk's fourth argument; the cases without one pass it empty.
    RenameDroppedFiles(c.received.c_str(), {suffix}, {files, notice, c.rule}, leftOut);
    // The whole box text, including the header, the list and the overflow line, must match byte
    // for byte in a single notice.
    EXPECT_EQ(notice.Texts(), std::vector<std::string>{c.notice});
    EXPECT_EQ(files.moves, c.moves);
  }
}

// Eleven failures give the header, the count line, ten "x：y" entries and an overflow line for the
// one left over. The fixed text is in the system's code page on Windows and in UTF-8 elsewhere.
TEST(CompletionText, IsInTheSystemsOwnCodePage) {
  FailureList failures;
  for (int i = 0; i < 11; ++i) failures.Add({"x", TextCoding::System}, {"y", TextCoding::Own});
  // 改名完毕！, 其中 11 个未能改名。, x：y ten times, ……另有 1 个未列出。
#ifdef _WIN32
  const std::string done = "\xB8\xC4\xC3\xFB\xCD\xEA\xB1\xCF\xA3\xA1", among = "\xC6\xE4\xD6\xD0",
                    failed = "\xB8\xF6\xCE\xB4\xC4\xDC\xB8\xC4\xC3\xFB\xA1\xA3", colon = "\xA3\xBA",
                    more = "\xA1\xAD\xA1\xAD\xC1\xED\xD3\xD0",
                    unlisted = "\xB8\xF6\xCE\xB4\xC1\xD0\xB3\xF6\xA1\xA3";
#else
  const std::string done = "\xE6\x94\xB9\xE5\x90\x8D\xE5\xAE\x8C\xE6\xAF\x95\xEF\xBC\x81",
                    among = "\xE5\x85\xB6\xE4\xB8\xAD",
                    failed = "\xE4\xB8\xAA\xE6\x9C\xAA\xE8\x83\xBD\xE6\x94\xB9\xE5\x90\x8D\xE3\x80\x82",
                    colon = "\xEF\xBC\x9A",
                    more = "\xE2\x80\xA6\xE2\x80\xA6\xE5\x8F\xA6\xE6\x9C\x89",
                    unlisted = "\xE4\xB8\xAA\xE6\x9C\xAA\xE5\x88\x97\xE5\x87\xBA\xE3\x80\x82";
#endif
  // The header and count line each end in "\r\n", so the first entry's leading "\r\n" makes a
  // blank line.
  std::string expected = done + "\r\n" + among + " 11 " + failed + "\r\n";
  for (int i = 0; i < 10; ++i) expected += "\r\nx" + colon + "y";
  // 11 - 10 = 1 failure is left unlisted.
  expected += "\r\n" + more + " 1 " + unlisted;
  EXPECT_EQ(CompletionText(failures).Joined(), expected);
}

// Windows shows each piece through its own code page: the paths through the
// system's, the reasons through the one they came in, the rest as the tool's.
TEST(CompletionText, MarksEachPieceWithWhereItCameFrom) {
  // Two failures give seven pieces: the heading in the tool's coding, then for each failure its
  // path, the separator and its reason, with "\r\n" between failures.
  FailureList failures;
  failures.Add({"p1", TextCoding::System}, {"system", TextCoding::Utf8});
  failures.Add({"p2", TextCoding::System}, {"own", TextCoding::Own});
  std::vector<std::pair<std::string, TextCoding>> pieces;
  const CompletionMessage message = CompletionText(failures);
  for (const auto& piece : message.Pieces()) pieces.emplace_back(piece.bytes, piece.coding);
  // The text for no failures is the bare heading, and the first piece must start with it.
  const std::string head = CompletionText(FailureList()).Joined();
  ASSERT_EQ(pieces.size(), 7u);
  EXPECT_EQ(pieces[0].second, TextCoding::Own);
  EXPECT_EQ(pieces[0].first.substr(0, head.size()), head);
  const std::vector<std::pair<std::string, TextCoding>> rest = {
      {"p1", TextCoding::System}, {"：", TextCoding::Own},      {"system", TextCoding::Utf8},
      {"\r\n", TextCoding::Own},   {"p2", TextCoding::System}, {"：own", TextCoding::Own}};
  // The second failure's colon and reason are both in the tool's coding and arrive as the single
  // piece "：own"; the first failure's UTF-8 reason stays a piece of its own.
  EXPECT_EQ(std::vector(pieces.begin() + 1, pieces.end()), rest);
}

}  // namespace
}  // namespace batch
