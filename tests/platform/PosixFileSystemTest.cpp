// SPDX-License-Identifier: MIT
// The Linux adapter on real files: any entry counts as taken, and no move
// ever replaces an entry, whichever route the file system leaves open.

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/NoReplaceMove.h"
#include "platform/posix/PosixFileSystem.h"
#include "tests/support/DiskDrop.h"

namespace batch {
namespace {

using testing::TempFolder;

TEST(PosixFileExists, AnyEntryOfThatExactNameCounts) {
  TempFolder folder;
  folder.MakeFile("file");
  folder.MakeFolder("folder");
  // The link's target "nowhere" is never made, so following the link fails; the case table still
  // expects true for "dangling", so the entry itself is what counts, not what it points to.
  ASSERT_EQ(symlink("nowhere", folder.Path("dangling").c_str()), 0);
  // A name that really holds * and ? is legal on Linux; with "fil*" and "f?le" expected false, the
  // rows show the path is matched literally, never as a pattern.
  folder.MakeFile("a*b?");

  PosixFileSystem files;
  const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"file", true},  {"folder", true}, {"dangling", true}, {"a*b?", true},
      {"fil*", false}, {"f?le", false},  {"missing", false}, {"file/", false},
  };
  // "file/" is expected false: a trailing slash after a plain file makes the path name a directory
  // that is not there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.FileExists(folder.Path(c.name).c_str()), c.exists);
  }
  // An empty path is expected to name no entry rather than the current folder.
  EXPECT_FALSE(files.FileExists(""));
}

TEST(PosixSameEntry, OnlyNamesOfOneEntry) {
  TempFolder folder;
  // "b-again" is expected to be the same entry as "b", so the "=>" form lays a second name of one
  // entry, while "link->b" lays a symbolic link.
  folder.Lay({"a.PNG=A", "a.png=B", "b=B", "b-again=>b", "d/", "link->b"});
  // Two files that look alike in all but their inode number.
  const struct timespec sameTimes[2] = {{1, 0}, {1, 0}};
  // Both access and modification times are set to second 1 on the entries themselves, so size and
  // times match and only the inode tells them apart.
  for (const char* name : {"a.PNG", "a.png"})
    ASSERT_EQ(utimensat(AT_FDCWD, folder.Path(name).c_str(), sameTimes, AT_SYMLINK_NOFOLLOW), 0);
  PosixFileSystem files;
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"b", "b", true},       {"b", "b-again", true}, {"a.PNG", "a.png", false},
      {"b", "link", false},   {"d", "d/.", true},     {"b", "missing", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_EQ(files.SameEntry(folder.Path(c.a).c_str(), folder.Path(c.b).c_str()), c.same);
  }
}

using Move = std::function<bool(const char*, const char*)>;

// One scenario for a fresh folder: before and after use Lay's notation, and after is compared with
// the whole Tree(), so a refused move must leave every entry as it found it.
struct MoveCase {
  const char* name;
  std::vector<std::string> before;  // "name=content", "folder/", "link->target"
  const char* from;
  const char* to;
  bool moved;
  std::vector<std::string> after;
};

// Plain rename(2) would replace a file or an empty folder at the target; these rows expect every
// taken target, a dangling link included, to be refused with the tree untouched.
const MoveCase kMoves[] = {
    {"file to a free name", {"a=A"}, "a", "b", true, {"b=A"}},
    {"folder to a free name", {"d/", "d/in=I"}, "d", "e", true, {"e/", "e/in=I"}},
    {"file onto a file", {"a=A", "b=B"}, "a", "b", false, {"a=A", "b=B"}},
    {"folder onto an empty folder", {"d/", "d/in=I", "e/"}, "d", "e", false, {"d/", "d/in=I", "e/"}},
    {"file onto a dangling link", {"a=A", "b->nowhere"}, "a", "b", false, {"a=A", "b->nowhere"}},
    {"missing source", {"b=B"}, "a", "c", false, {"b=B"}},
};

// Each case gets its own TempFolder, so no case sees another's leftovers, and the check on Tree()
// catches any stray claim or temporary name beside the expected ones.
void ExpectMoves(const Move& move) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Lay(c.before);
    EXPECT_EQ(move(folder.Path(c.from).c_str(), folder.Path(c.to).c_str()), c.moved);
    EXPECT_EQ(folder.Tree(), c.after);
  }
}

TEST(PosixRenameFile, NeverReplacesAnExistingEntry) {
  PosixFileSystem files;
  ExpectMoves([&](const char* from, const char* to) {
    // Only Moved counts as true; TargetTaken and Failed both read as a refused move here.
    return files.RenameFile(from, to).status == MoveStatus::Moved;
  });
}

// Every route, forced on this disk as if the better ones were refused.
const MoveRoute kRoutes[] = {MoveRoute::NoReplaceRename, MoveRoute::LinkAndUnlink,
                             MoveRoute::ClaimedName};

TEST(NoReplaceMove, NoRouteEverReplaces) {
  for (const MoveRoute route : kRoutes) {
    // MoveRoute is an enum, so its number labels the trace of each route.
    SCOPED_TRACE(static_cast<int>(route));
    MoveRoutes routes(route);
    ExpectMoves([&](const char* from, const char* to) {
      // MoveWithoutReplace gives 0 on success and an errno value otherwise, as the EINVAL, EEXIST
      // and EXDEV checks below expect.
      return MoveWithoutReplace(from, to, routes) == 0;
    });
  }
}

TEST(NoReplaceMove, AMoveThatFailsLeavesNoClaimOrStepBehind) {
  for (const MoveRoute route : kRoutes) {
    SCOPED_TRACE(static_cast<int>(route));
    MoveRoutes routes(route);
    TempFolder folder;
    folder.Lay({"d/", "d/in=I", "a.PNG=A", "a.png=>a.PNG"});
    // The tree is taken before both refused moves and compared after, so a claim or intermediate
    // name left by either would fail the test.
    const auto before = folder.Tree();

    // A folder into itself: the claim is made inside it, the move refused.
    EXPECT_EQ(MoveWithoutReplace(folder.Path("d").c_str(), folder.Path("d/d").c_str(), routes), EINVAL);
    // Two names of one file that differ in case, on a disk that keeps case:
    // the first step to a free name works, the second finds a.png taken, and
    // the file goes back.
    EXPECT_EQ(MoveWithoutReplace(folder.Path("a.PNG").c_str(), folder.Path("a.png").c_str(), routes),
              EEXIST);
    EXPECT_EQ(folder.Tree(), before);
  }
}

TEST(NoReplaceMove, AClaimOnAnotherDiskIsRemovedWhenTheMoveCannotCross) {
  TempFolder here;
  here.MakeFile("a.txt", "A");
  // The process id keeps the target name of parallel runs apart.
  const std::string there = "/dev/shm/batch-suffix-claim-" + std::to_string(getpid());
  struct stat a, b;
  // The test needs /dev/shm on a device other than the temporary folder's, judged by st_dev;
  // otherwise the cross-disk case cannot arise and it is skipped.
  if (stat(here.Root().c_str(), &a) != 0 || stat("/dev/shm", &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system at /dev/shm";
  MoveRoutes routes(MoveRoute::ClaimedName);
  // Forcing the claimed-name route means a claim may be made at the target first; the final step
  // then crosses file systems and fails with EXDEV.
  EXPECT_EQ(MoveWithoutReplace(here.Path("a.txt").c_str(), there.c_str(), routes), EXDEV);
  // A nonzero access() result means nothing is left at the target path, so the claim made there
  // was removed.
  EXPECT_NE(access(there.c_str(), F_OK), 0);
  EXPECT_EQ(here.Tree(), std::vector<std::string>{"a.txt=A"});
}

TEST(PosixRenameFile, ATargetCreatedAfterTheTestSurvives) {
  TempFolder folder;
  folder.MakeFile("a.txt", "mine");
  PosixFileSystem files;
  const std::string target = folder.Path("a.png");
  ASSERT_FALSE(files.FileExists(target.c_str()));
  // The target appears after FileExists said it was free, so RenameFile must refuse by itself at
  // the moment of the move, not rely on the earlier answer.
  folder.MakeFile("a.png", "someone else's");  // appears between test and move
  EXPECT_EQ(files.RenameFile(folder.Path("a.txt").c_str(), target.c_str()).status,
            MoveStatus::TargetTaken);
  EXPECT_EQ(folder.Read("a.png"), "someone else's");
  EXPECT_EQ(folder.Read("a.txt"), "mine");
}

// While alive, the process speaks the locale's language, as the program does
// in a Chinese desktop session.
class ScopedLocale {
 public:
  // setlocale with nullptr only reads the current locale; the text is copied at once because the
  // next setlocale call may overwrite the buffer it points to.
  explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    // A null result means the locale is not installed, and the process keeps its previous locale.
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  // The previous locale is put back whether or not the new one took effect.
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_;
};

TEST(PosixRenameFile, SaysWhyInTheUsersLanguage) {
  ScopedLocale chinese("zh_CN.UTF-8");
  ASSERT_TRUE(chinese.Active()) << "the zh_CN.UTF-8 locale is not generated";
  TempFolder folder;
  folder.Lay({"a=A", "b=B", "d/", "e/"});
  const struct {
    const char* from;
    std::string to;
    MoveStatus status;
    const char* reason;
  } cases[] = {
      {"gone", "x", MoveStatus::Failed, "没有那个文件或目录"},
      {"a", "b/x", MoveStatus::Failed, "不是目录"},
      {"a", std::string(256, 'n'), MoveStatus::Failed, "文件名过长"},
      {"a", "b", MoveStatus::TargetTaken, ""},
      {"d", "e", MoveStatus::TargetTaken, ""},
  };
  PosixFileSystem files;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const MoveResult result = files.RenameFile(folder.Path(c.from).c_str(), folder.Path(c.to).c_str());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.reason.text.View(), c.reason);
  }
  // None of the failed or refused moves changed any entry.
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a=A", "b=B", "d/", "e/"}));
}

}  // namespace
}  // namespace batch
