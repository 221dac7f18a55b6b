// SPDX-License-Identifier: MIT
// The recent suffixes: their order and bound, the file every window shares,
// what a damaged file and an unwritable folder leave, and the steps of Up
// and Down through them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rename/RecentSuffixes.h"
#include "tool/SuffixRecall.h"

namespace batch {
namespace {

using List = std::vector<std::string>;

// The one file of the state folder, kept in memory; a process that cannot
// hold "ü" gives it up as a code page without it would.
class MemoryFile final : public RecentSuffixFile {
 public:
  std::optional<std::string> Read() override { return bytes; }
  bool Write(std::string_view written) override {
    if (!writable) return false;
    bytes = std::string(written);
    return true;
  }
  std::optional<Text> Recalled(std::string_view stored) override {
    if (stored.find("ü") != std::string_view::npos) return std::nullopt;
    return Text::FromBytes(stored);
  }

  std::optional<std::string> bytes;
  bool writable = true;
};

List Listed(RecentSuffixes& recent) {
  List listed;
  for (const Text& suffix : recent.List()) listed.emplace_back(suffix.View());
  return listed;
}

TEST(RecentSuffixes, NewestFirstEachOnceAtMostTen) {
  MemoryFile file;
  RecentSuffixes recent(&file);
  for (const char* suffix : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "c", ""}) recent.Add(suffix);
  EXPECT_EQ(Listed(recent), (List{"", "c", "k", "j", "i", "h", "g", "f", "e", "d"}));
  recent.Add("a\nb");  // no box could show it
  EXPECT_EQ(Listed(recent).front(), "");
}

// Every window reads the file afresh, and a window started later finds it.
TEST(RecentSuffixes, WindowsShareTheFileAndItOutlivesThem) {
  MemoryFile file;
  RecentSuffixes first(&file), second(&file);
  first.Add("jpg");
  second.Add("png");
  first.Add("txt");
  EXPECT_EQ(Listed(second), (List{"txt", "png", "jpg"}));
  EXPECT_EQ(*file.bytes, "batch-suffix recent suffixes 1\ntxt\npng\njpg\n");
  RecentSuffixes later(&file);
  EXPECT_EQ(Listed(later), (List{"txt", "png", "jpg"}));
  later.Clear();
  EXPECT_EQ(Listed(first), List{});
}

TEST(RecentSuffixes, ADamagedFileIsAnEmptyListUntilTheNextBatchReplacesIt) {
  const std::string head = "batch-suffix recent suffixes 1\n";
  const std::vector<std::string> damagedFiles = {
      "",                                       // empty
      "png\n",                                  // no first line
      "batch-suffix recent suffixes 2\npng\n",  // another layout
      head + "png",                             // cut short
      head + "a\na\n",                          // twice
      head + "a\r\n",
      head + std::string("a\0b\n", 4),
      head + std::string(65, 'x') + "\n",       // longer than any suffix
      head + "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",  // more than are kept
  };
  for (const std::string& damaged : damagedFiles) {
    SCOPED_TRACE(damaged);
    MemoryFile file;
    file.bytes = damaged;
    RecentSuffixes recent(&file);
    EXPECT_EQ(Listed(recent), List{});
    recent.Add("png");
    EXPECT_EQ(*file.bytes, head + "png\n");
  }
}

TEST(RecentSuffixes, OneThisProcessCannotHoldIsLeftInTheFile) {
  MemoryFile file;
  file.bytes = "batch-suffix recent suffixes 1\npng\nü\njpg\n";
  RecentSuffixes recent(&file);
  EXPECT_EQ(Listed(recent), (List{"png", "jpg"}));
  // Nor does this process's next batch take it out.
  recent.Add("gif");
  EXPECT_EQ(file.bytes, "batch-suffix recent suffixes 1\ngif\npng\nü\njpg\n");
}

// Once the folder refuses a write, the window keeps its own list; the file
// stays as it was.
TEST(RecentSuffixes, AnUnwritableFolderKeepsTheListInMemoryForTheWindow) {
  MemoryFile file;
  RecentSuffixes other(&file);
  other.Add("jpg");
  file.writable = false;
  RecentSuffixes recent(&file);
  recent.Add("png");
  other.Add("gif");
  EXPECT_EQ(Listed(recent), (List{"png", "jpg"}));
  recent.Clear();
  EXPECT_EQ(Listed(recent), List{});
  EXPECT_EQ(Listed(other), (List{"gif", "jpg"}));

  RecentSuffixes noFile;
  noFile.Add("txt");
  EXPECT_EQ(Listed(noFile), List{"txt"});
}

// Each step: the key, what the box holds as it is pressed, and what it
// holds after (unchanged where there is no step to take).
struct Step {
  bool up;
  std::string before, after;
};

TEST(SuffixRecall, UpGoesBackNewestFirstAndDownReturnsToWhatWasTyped) {
  RecentSuffixes recent;
  for (const char* suffix : {"txt", "jpg", "png"}) recent.Add(suffix);
  const std::vector<Step> steps = {
      {false, "pn", "pn"},                      // nothing to come back to
      {true, "pn", "png"}, {true, "png", "jpg"}, {true, "jpg", "txt"},
      {true, "txt", "txt"},                     // the oldest: nothing further
      {false, "txt", "jpg"}, {false, "jpg", "png"},
      {false, "png", "pn"},                     // past the newest: as typed
      {false, "pn", "pn"},
      {true, "pn", "png"}, {true, "png", "jpg"},
      {true, "jp", "png"},                      // edited: from the newest again
      {false, "x", "x"},
  };
  SuffixRecall recall;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.before + (step.up ? " Up" : " Down"));
    const std::optional<Text> shown = step.up ? recall.Older(step.before.c_str(), recent)
                                              : recall.Newer(step.before.c_str());
    EXPECT_EQ(shown ? std::string(shown->View()) : step.before, step.after);
  }
}

// A batch changes the list: the next Up starts from its newest.
TEST(SuffixRecall, StartsAfreshAfterABatch) {
  RecentSuffixes recent;
  recent.Add("jpg");
  recent.Add("png");
  SuffixRecall recall;
  recall.Older("", recent);
  recent.Add("gif");
  recall.StartAfresh();
  EXPECT_EQ(recall.Older("png", recent)->View(), "gif");
  EXPECT_EQ(recall.Newer("gif")->View(), "png");
}

}  // namespace
}  // namespace batch
