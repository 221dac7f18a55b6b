// SPDX-License-Identifier: MIT
// A long drop's progress: when it is reported, by a clock the test moves,
// and how a real drop reports it before its box comes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/NativeFileSystem.h"
#include "rename/ProgressPace.h"
#include "rename/RenameDroppedFiles.h"
#include "tests/support/RecordedProgress.h"
#include "tests/support/RenameFakes.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using std::chrono::milliseconds;
using Clock = ProgressPace::Clock;

using testing::RecordedProgress;

TEST(ProgressPace, QuietForHalfASecondThenAtMostEveryTenth) {
  const struct {
    const char* drop;
    std::vector<int> reachedAtMs;
    int paintMs;
    std::vector<std::string> told;
  } cases[] = {
      {"a short drop shows nothing and clears nothing", {0, 200, 499}, 0, {}},
      {"reported from 500 ms on, then 100 ms apart",
       {0, 499, 500, 550, 599, 600, 650, 700, 1500},
       0,
       {"update 3/9", "update 6/9", "update 8/9", "update 9/9", "clear"}},
      {"a slow paint counts from its end", {500, 700, 799, 800}, 200, {"update 1/4", "update 4/4", "clear"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drop);
    RecordedProgress platform;
    platform.paintTakes = milliseconds(c.paintMs);
    const Clock::time_point start = platform.now;
    ProgressPace pace(platform, platform.FakeClock());
    const auto total = static_cast<std::int64_t>(c.reachedAtMs.size());
    for (std::size_t i = 0; i < c.reachedAtMs.size(); ++i) {
      platform.now = std::max(platform.now, start + milliseconds(c.reachedAtMs[i]));
      pace.Reached(static_cast<std::int64_t>(i + 1), total);
    }
    pace.Finished();
    EXPECT_EQ(platform.log, c.told);
  }
}

// A drag source may wait on the window's thread from the batch's start: it
// is answered at once, then every twentieth of a second, however quiet the
// progress still is.
TEST(ProgressPace, TheWindowIsKeptAnsweringFromTheStart) {
  RecordedProgress platform;
  const Clock::time_point start = platform.now;
  ProgressPace pace(platform, platform.FakeClock());
  for (int ms : {10, 49, 50, 60, 99, 100, 400, 430}) {
    platform.now = start + milliseconds(ms);
    pace.Reached(1, 2);
  }
  std::vector<int> answeredAtMs;
  for (const Clock::time_point at : platform.answeredAt) {
    answeredAtMs.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(at - start).count()));
  }
  EXPECT_EQ(answeredAtMs, (std::vector<int>{0, 50, 100, 400}));
  EXPECT_EQ(platform.Updates(), 0);
}

// Counted in paths, as the line under the box shows them: a last path
// without a line break counts in the total, a few stray bytes do not.
TEST(ProgressPace, ARealDropReportsHowManyOfItsPathsAreDoneThenClearsBeforeTheBox) {
  const struct {
    const char* what;
    const char* end;  // after the third path
    std::vector<std::string> reports;
  } cases[] = {
      {"every path ends in a line break", "\r\n", {"update 1/3", "update 2/3", "update 3/3"}},
      {"the last does not", "", {"update 1/3", "update 2/3"}},
      {"four stray bytes follow", "\r\nabcd", {"update 1/3", "update 2/3", "update 3/3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    std::string list;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      folder.MakeFile(name);
      list += (list.empty() ? "" : "\r\n") + folder.Path(name);
    }
    list += c.end;
    RecordedProgress platform;
    // A second passes with every look at the clock: every path is reported.
    ProgressPace pace(platform, [&] { return platform.now += std::chrono::seconds(1); });
    NativeFileSystem files;
    const Text suffix = Text::FromBytes("png");
    testing::RecordedNotices box(platform.log);  // the box among the reports
    RenameDroppedFiles(list.c_str(), {suffix, &pace}, {files, box, kNativePaths});

    std::vector<std::string> expected = c.reports;
    expected.insert(expected.end(), {"clear", "改名完毕！"});
    EXPECT_EQ(platform.log, expected);
    EXPECT_TRUE(folder.Exists("c.png"));
  }
}

}  // namespace
}  // namespace batch
