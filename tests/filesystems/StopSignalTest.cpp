// SPDX-License-Identifier: MIT
// Signals sent to the real program while it renames on one real, mounted
// file system: at each of the first steps of a drop, in the middle of a move
// that takes more than one step included, and once the drop is done. The
// program ends with code 0, a drop stops early, and every file is left under
// exactly one name, its old or its new one: no second name, no claim, no
// stand-in name.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/filesystems/FolderWatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

extern char** environ;

namespace batch::testing {
namespace {

// Files "f0000.OLD" to "fNNNN.OLD", each holding its number.
std::vector<std::string> Lay(const TempFolder& folder, int count, const std::string& oldSuffix) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    char number[16];  // room for any int, though the counts stay below 10,000
    std::snprintf(number, sizeof number, "%04d", i);
    folder.MakeFile("f" + std::string(number) + "." + oldSuffix, number);
    paths.push_back(folder.Path("f" + std::string(number) + "." + oldSuffix));
  }
  return paths;
}

// The program, started on its own with a drop of `paths`; ended and reaped
// by the test.
class DroppingProgram {
 public:
  explicit DroppingProgram(const std::vector<std::string>& paths) {
    const char* program = std::getenv("BATCH_DROPPING_PROGRAM");
    if (program == nullptr) throw std::runtime_error("BATCH_DROPPING_PROGRAM not set");
    std::vector<std::string> arguments = {program, "png"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (posix_spawn(&pid_, program, nullptr, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start the program");
  }
  ~DroppingProgram() {
    if (!ended_ && kill(pid_, SIGKILL) == 0) waitpid(pid_, nullptr, 0);
  }
  DroppingProgram(const DroppingProgram&) = delete;
  DroppingProgram& operator=(const DroppingProgram&) = delete;

  void Signal(int signal) const { kill(pid_, signal); }
  // How the program ended: "exit code N", "killed by signal N", or "still
  // running" when it has not ended within the patience.
  std::string End() {
    int status = 0;
    ended_ = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; });
    if (!ended_) return "still running";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
  }

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
};

// Every file is there under exactly one name, the one it had or the one it
// was to get, and nothing else is: gives how many have the new one.
int ExpectEachUnderOneName(const TempFolder& folder, int count, const std::string& oldSuffix) {
  const std::vector<std::string> tree = folder.Tree();
  std::set<std::string> numbers;
  int renamed = 0;
  for (const std::string& entry : tree) {
    const auto equals = entry.find('=');
    const std::string name = entry.substr(0, equals), number = entry.substr(equals + 1);
    numbers.insert(number);
    if (name == "f" + number + ".png") {
      ++renamed;
    } else {
      EXPECT_EQ(name, "f" + number + "." + oldSuffix) << "a name that no file should have";
    }
  }
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(count)) << "a file lost or under two names";
  EXPECT_EQ(tree.size(), static_cast<std::size_t>(count)) << "an entry too many";
  return renamed;
}

struct Moment {
  int signal;
  int changes;  // the changes in the folder before it is sent
};

// The first steps of the drop, one by one: on the file systems where a move
// takes two or three steps (a claim, a second name, a stand-in), some of
// them come halfway through a move. Then one well into the drop, where a
// slow disk has the window repainting and showing its progress.
const Moment kDuringTheDrop[] = {
    {SIGTERM, 1}, {SIGINT, 2}, {SIGHUP, 3}, {SIGTERM, 4}, {SIGTERM, 5}, {SIGTERM, 6}, {SIGTERM, 400},
};

TEST(StopSignal, DuringADropLeavesEveryFileUnderOneName) {
  constexpr int kFiles = 500;
  int stoppedEarly = 0;
  // A plain change of suffix, and a change of letter case alone.
  for (const std::string oldSuffix : {"txt", "PNG"}) {
    for (const Moment& moment : kDuringTheDrop) {
      SCOPED_TRACE(::testing::Message() << "." << oldSuffix << ", signal " << moment.signal << " after "
                                        << moment.changes << " changes");
      TempFolder folder;
      const std::vector<std::string> paths = Lay(folder, kFiles, oldSuffix);
      FolderWatch watch(folder.Root());
      DroppingProgram program(paths);
      for (int i = 0; i < moment.changes; ++i) ASSERT_TRUE(watch.Next()) << "the drop did not begin";
      program.Signal(moment.signal);
      EXPECT_EQ(program.End(), "exit code 0");
      const int renamed = ExpectEachUnderOneName(folder, kFiles, oldSuffix);
      if (renamed < kFiles) ++stoppedEarly;
      std::printf(".%s, signal %d after %d changes: %d renamed\n", oldSuffix.c_str(), moment.signal,
                  moment.changes, renamed);
    }
  }
  // Where the disk is fast, a drop may be over before the signal gets
  // there; but not every time.
  EXPECT_GT(stoppedEarly, 0) << "no drop was stopped";
}

// The drop done, its box is open: the signal ends the program all the same.
TEST(StopSignal, AfterTheDropEndsTheProgram) {
  TempFolder folder;
  const std::vector<std::string> paths = Lay(folder, 3, "txt");
  FolderWatch watch(folder.Root());
  DroppingProgram program(paths);
  // The folder as the changes tell it, until every file has its new name.
  std::set<std::string> names = {"f0000.txt", "f0001.txt", "f0002.txt"};
  const std::set<std::string> renamed = {"f0000.png", "f0001.png", "f0002.png"};
  while (names != renamed) {
    const std::optional<std::string> change = watch.Next();
    ASSERT_TRUE(change) << "the drop did not end";
    if ((*change)[0] == '+') {
      names.insert(change->substr(1));
    } else {
      names.erase(change->substr(1));
    }
  }
  program.Signal(SIGTERM);
  EXPECT_EQ(program.End(), "exit code 0");
  EXPECT_EQ(ExpectEachUnderOneName(folder, 3, "txt"), 3);
}

}  // namespace
}  // namespace batch::testing
