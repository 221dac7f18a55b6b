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

TEST(ProgressPace, ARealDropReportsHowMuchOfItsListIsDoneThenClearsBeforeTheBox) {
  testing::TempFolder folder;
  std::string list;
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    folder.MakeFile(name);
    list += folder.Path(name) + "\r\n";
  }
  const std::int64_t line = static_cast<std::int64_t>(folder.Path("a.txt").size()) + 2;
  const std::string total = std::to_string(3 * line);

  RecordedProgress platform;
  // A second passes with every look at the clock: every path is reported.
  ProgressPace pace(platform, [&] { return platform.now += std::chrono::seconds(1); });
  NativeFileSystem files;
  const Text suffix = Text::FromBytes("png");
  testing::RecordedNotices box(platform.log);  // the box among the reports
  RenameDroppedFiles(list.c_str(), {suffix, &pace}, {files, box, kNativePaths});

  EXPECT_EQ(platform.log, (std::vector<std::string>{"update " + std::to_string(line) + "/" + total,
                                                    "update " + std::to_string(2 * line) + "/" + total,
                                                    "update " + total + "/" + total, "clear", "改名完毕！"}));
  EXPECT_TRUE(folder.Exists("c.png"));
}

}  // namespace
}  // namespace batch
