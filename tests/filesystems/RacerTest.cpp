// SPDX-License-Identifier: MIT
// Another program keeps creating the very names that a drop of a few
// hundred files and folders is about to take, on one real file system. It
// must never lose an entry of its own, and the drop must lose none either.
// The drop's first move waits until the racer has taken a name, so that the
// race happens on every machine, however fast the drop runs.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/posix/PosixFileSystem.h"
#include "tests/support/DiskDrop.h"

namespace batch {
namespace {

using testing::Drop;
using testing::TempFolder;

constexpr int kPairs = 150;  // a file and a folder each
constexpr int kNamesPerPath = 6;

std::string Numbered(const char* stem, int i) {
  char name[32];
  std::snprintf(name, sizeof name, "%s-%03d.", stem, i);
  return name;
}

// The dropped paths in list order: f-000.txt, d-000.old, f-001.txt, ...
std::string DroppedStem(int path) { return Numbered(path % 2 == 0 ? "f" : "d", path / 2); }

// The real file system, telling how far the drop has got and how often a
// target appeared between its test and its move. It tests each name before
// the move, or, asked to, lets the move alone tell a taken name, as the
// program does.
class WatchedFileSystem final : public FileSystem {
 public:
  explicit WatchedFileSystem(bool moveAnswers = false) : moveAnswers_(moveAnswers) {}
  bool FileExists(TextRef path) override { return real_.FileExists(path); }
  bool SameEntry(TextRef a, TextRef b) override { return real_.SameEntry(a, b); }
  bool MoveAnswersTaken(TextRef to) override { return moveAnswers_ && real_.MoveAnswersTaken(to); }
  MoveResult RenameFile(TextRef from, TextRef to) override {
    if (moves == 0 && holdUntilMade_ != nullptr) WaitForTheFirstName();
    MoveResult result = real_.RenameFile(from, to);
    if (result.status == MoveStatus::TargetTaken) ++taken;
    ++moves;
    return result;
  }

  // The first move waits until `made` counts a name of the racer's.
  void HoldFirstMoveUntil(const std::atomic<int>& made) { holdUntilMade_ = &made; }

  std::atomic<int> moves{0};
  std::atomic<int> taken{0};

 private:
  void WaitForTheFirstName() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (*holdUntilMade_ == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  }

  PosixFileSystem real_;
  bool moveAnswers_;
  const std::atomic<int>* holdUntilMade_ = nullptr;
};

// Creates, for the path the drop is at, the next free names that it may
// pick: files with O_EXCL and their content, folders with a file inside.
class NextNamesRacer {
 public:
  NextNamesRacer(const TempFolder& folder, const WatchedFileSystem& drop)
      : folder_(folder), drop_(drop), thread_([this] { Run(); }) {}
  ~NextNamesRacer() { Stop(); }

  void Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // Name and kind ('f' or 'd') of everything it made, once it has stopped.
  const std::map<std::string, char>& Made() const { return made_; }
  // How many it has made so far.
  std::atomic<int> count{0};

 private:
  void Run() {
    std::map<int, int> madeFor;
    while (!done_) {
      const int path = drop_.moves;
      if (path >= 2 * kPairs) break;
      if (madeFor[path] < kNamesPerPath && MakeNextFreeName(path)) ++madeFor[path];
    }
  }

  bool MakeNextFreeName(int path) {
    std::string stem = DroppedStem(path);
    while (folder_.Exists(stem + "png")) stem += '.';
    const std::string name = stem + "png";
    const std::string where = folder_.Path(name);
    const bool file = path % 2 == 0;
    const std::string content = "racer " + name;
    if (file ? !Create(where, content) : mkdir(where.c_str(), 0755) != 0) return false;
    made_[name] = file ? 'f' : 'd';
    if (!file) Create(where + "/racer", content);
    ++count;
    return true;
  }

  static bool Create(const std::string& path, const std::string& content) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    const bool written = write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    close(fd);
    return written;
  }

  const TempFolder& folder_;
  const WatchedFileSystem& drop_;
  std::atomic<bool> done_{false};
  std::map<std::string, char> made_;
  std::thread thread_;
};

void RaceADrop(bool moveAnswers) {
  TempFolder folder;
  std::vector<std::string> dropped;
  for (int path = 0; path < 2 * kPairs; ++path) {
    const std::string stem = DroppedStem(path);
    if (path % 2 == 0) {
      dropped.push_back(stem + "txt");
      folder.MakeFile(dropped.back(), "drop " + stem);
    } else {
      dropped.push_back(stem + "old");
      folder.MakeFolder(dropped.back());
      folder.MakeFile(dropped.back() + "/in", "drop " + stem);
    }
  }

  WatchedFileSystem files(moveAnswers);
  NextNamesRacer racer(folder, files);
  files.HoldFirstMoveUntil(racer.count);
  Drop(folder.Root(), dropped, "png", files);
  racer.Stop();

  // Each top-level entry, with what it holds.
  std::map<std::string, std::string> held;
  for (const std::string& entry : folder.Tree()) {
    const auto end = entry.find_first_of("/=");
    held[entry.substr(0, end)] += entry.substr(end);
  }
  int racerFiles = 0, racerFolders = 0;
  for (const auto& [name, kind] : racer.Made()) {
    SCOPED_TRACE(name);
    const std::string expected = kind == 'f' ? "=racer " + name : "//racer=racer " + name;
    EXPECT_EQ(held[name], expected);
    ++(kind == 'f' ? racerFiles : racerFolders);
    held.erase(name);
  }
  int firstName = 0, moreDots = 0, unmoved = 0;
  for (int path = 0; path < 2 * kPairs; ++path) {
    const std::string stem = DroppedStem(path);
    const std::string holding = path % 2 == 0 ? "=drop " + stem : "//in=drop " + stem;
    int found = 0;
    for (const auto& [name, what] : held) {
      if (what != holding) continue;
      ++found;
      ++(name == dropped[path] ? unmoved : name == stem + "png" ? firstName : moreDots);
    }
    EXPECT_EQ(found, 1) << dropped[path];
  }
  EXPECT_EQ(held.size(), dropped.size()) << "entries that are neither the racer's nor dropped";
  // The race happened: the racer took the first name of the first path
  // before the drop moved it, so at least that one went to more dots.
  EXPECT_GT(racerFiles + racerFolders, 0);
  EXPECT_GT(moreDots, 0);

  std::printf("%s racer: %d files and %d folders made, all kept; drop of %zu: %d at the first name, "
              "%d with more dots, %d left unmoved (%d targets appeared between test and move)\n",
              std::getenv("BATCH_FS_KIND") ? std::getenv("BATCH_FS_KIND") : "here", racerFiles,
              racerFolders, dropped.size(), firstName, moreDots, unmoved, files.taken.load());
}

TEST(Racer, NeitherTheRacerNorTheDropLosesAnEntry) { RaceADrop(false); }

TEST(Racer, NeitherLosesAnEntryWhenTheMoveAloneTellsATakenName) { RaceADrop(true); }

}  // namespace
}  // namespace batch
