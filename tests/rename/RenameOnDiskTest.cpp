// SPDX-License-Identifier: MIT
// The whole drop on real files in a temporary folder, with the file system
// of the platform the tests run on (Linux, or Windows under Wine).

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

#include "tests/support/NativeFileSystem.h"
#ifdef _WIN32
#include "platform/win32/Win32CodePage.h"
#include "tests/support/LeadBytes.h"
#endif
#include "tests/support/DiskDrop.h"

namespace batch {
namespace {

using testing::Drop;
using testing::TempFolder;

struct SuffixOnDiskCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> dropped;
  const char* suffix;
  std::vector<std::string> after;
};

const std::vector<SuffixOnDiskCase> kCases = {
    {"three paths with a folder among them", {"a.txt=A", "b=B", "photos.2019/", "photos.2019/in.jpg=I"},
     {"a.txt", "b", "photos.2019"}, "png",
     {"a.png=A", "b.png=B", "photos.png/", "photos.png/in.jpg=I"}},
    {"dot only in a folder name", {"d.old/", "d.old/readme=R"}, {"d.old/readme"}, "png",
     {"d.old/", "d.old/readme.png=R"}},
    {"collision chain keeps every file", {"a.txt=T", "a.png=P", "a..png=PP"}, {"a.txt"}, "png",
     {"a...png=T", "a..png=PP", "a.png=P"}},
    {"two dropped files with one stem", {"a.txt=T", "a.doc=D"}, {"a.txt", "a.doc"}, "png",
     {"a..png=D", "a.png=T"}},
    {"already carrying the suffix", {"a.png=P"}, {"a.png"}, "png", {"a.png=P"}},
    {"suffix typed with its dot", {"a.txt=T"}, {"a.txt"}, ".png", {"a..png=T"}},
#ifdef _WIN32
    {"a second byte 0x5C is not a separator", {"\xD5\x5C/", "\xD5\x5C/a.b\xD5\x5C" "c=C"},
     {"\xD5\x5C/a.b\xD5\x5C" "c"}, "png", {"\xD5\x5C/", "\xD5\x5C/a.png=C"}},
#else
    {"a UTF-8 folder name after a dot", {"x.\xE4\xB8\xAD/", "x.\xE4\xB8\xAD/name=N"},
     {"x.\xE4\xB8\xAD/name"}, "png", {"x.\xE4\xB8\xAD/", "x.\xE4\xB8\xAD/name.png=N"}},
    {"names that are not UTF-8 keep their bytes", {"bad\xFF.txt=B"}, {"bad\xFF.txt"}, "png",
     {"bad\xFF.png=B"}},
    {"wildcards are plain characters", {"a.txt=T", "a.p=P"}, {"a.txt"}, "?", {"a.?=T", "a.p=P"}},
#endif
};

#ifdef _WIN32
// The system's lead bytes, installed as the Windows program does at start.
const testing::ScopedLeadBytes systemLeadBytes(SystemLeadBytes());
#endif

// The identity that the undo checks follows the entry, file or folder,
// from name to name, and no two entries share it.
TEST(EntryIdentityOnDisk, FollowsTheEntryNotItsName) {
  TempFolder folder;
  folder.Lay({"a.txt=A", "b.txt=B", "d.x/"});
  NativeFileSystem files;
  const auto file = files.Identity(folder.Path("a.txt").c_str());
  const auto other = files.Identity(folder.Path("b.txt").c_str());
  const auto dir = files.Identity(folder.Path("d.x").c_str());
  ASSERT_TRUE(file && other && dir);
  EXPECT_NE(file, other);
  EXPECT_NE(file, dir);

  ASSERT_EQ(files.RenameFile(folder.Path("a.txt").c_str(), folder.Path("a.png").c_str()).status, MoveStatus::Moved);
  ASSERT_EQ(files.RenameFile(folder.Path("d.x").c_str(), folder.Path("d.png").c_str()).status, MoveStatus::Moved);
  EXPECT_EQ(files.Identity(folder.Path("a.png").c_str()), file);
  EXPECT_EQ(files.Identity(folder.Path("d.png").c_str()), dir);
  EXPECT_EQ(files.Identity(folder.Path("a.txt").c_str()), std::nullopt);
}

TEST(RenameOnDisk, RenamesRealFilesAndFolders) {
  for (const SuffixOnDiskCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Lay(c.before);
    EXPECT_EQ(Drop(folder, c.dropped, c.suffix), std::vector<std::string>{"改名完毕！"});
    std::vector<std::string> after = c.after;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(folder.Tree(), after);
  }
}

TEST(RenameOnDisk, HostileSuffixesNeverLoseOrOverwriteAFile) {
  for (const char* suffix : {"", "/", "\\", "*", "?", ":", ".png", "..", "../x", "a/b", " ", "."}) {
    SCOPED_TRACE(::testing::Message() << "suffix \"" << suffix << '"');
    TempFolder folder;
    folder.Lay({"a.txt=A", "a.png=P", "b=B", "sub/", "sub/c.txt=C"});
    Drop(folder, {"a.txt", "b", "sub/c.txt"}, suffix);

    std::vector<std::string> contents;
    for (const std::string& entry : folder.Tree())
      if (entry.back() != '/') contents.push_back(entry.substr(entry.find('=') + 1));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"A", "B", "C", "P"}));
    EXPECT_EQ(folder.Read("a.png"), "P");
  }
}

// The box after a drop in which `failed` (full paths) were not renamed, each
// for `reason`.
std::string BoxNaming(const std::vector<std::string>& failed, const std::string& reason) {
  std::string text = "改名完毕！\r\n其中 " + std::to_string(failed.size()) + " 个未能改名。\r\n";
  for (const std::string& path : failed) text += "\r\n" + path + "：" + reason;
  return text;
}

// The system's words for a path that is not there (Wine's, on Windows).
// The system's words for a path that is not there. Windows reads them in
// Unicode and hands them on as UTF-8 ("找不到文件。" under Wine), which the
// box converts apart from the rest; here the bytes stand side by side.
#ifdef _WIN32
const std::string kNotThere = "\xE6\x89\xBE\xE4\xB8\x8D\xE5\x88\xB0\xE6\x96\x87\xE4\xBB\xB6\xE3\x80\x82";
#else
const std::string kNotThere = std::strerror(ENOENT);
#endif

TEST(RenameOnDisk, NamesThePathsItCouldNotRenameAndWhy) {
  TempFolder folder;
  folder.Lay({"a.txt=A", "c=C"});
  EXPECT_EQ(Drop(folder, {"a.txt", "vanished.txt", "c", "also-gone"}, "png"),
            std::vector<std::string>{
                BoxNaming({folder.Path("vanished.txt"), folder.Path("also-gone")}, kNotThere)});
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.png=A", "c.png=C"}));
}

struct PathSuffixCase {
  const char* suffix;
  std::vector<std::string> before;  // in/a.txt and in/b are dropped
};

// Each suffix would, if it were taken, move a dropped file into one of the
// folders laid beside it (or onto a name outside its folder).
const PathSuffixCase kPathSuffixes[] = {
#ifdef _WIN32
    {"\\x", {"in/a/"}},
    {"\\..\\..\\x", {}},
    {"\\..\\..\\out\\x", {"out/"}},
    {"/x", {"in/a/"}},
    {":x", {}},
    {"\x80\\x", {"in/a.\x80/"}},
#else
    {"x/../../escaped", {"in/a.x/", "in/b.x/"}},
    {"/x", {"in/a./", "in/b./"}},
    {"x/../../out/x", {"in/a.x/", "in/b.x/", "out/"}},
#endif
};

TEST(RenameOnDisk, ASuffixThatNamesAPathMovesNothing) {
  for (const PathSuffixCase& c : kPathSuffixes) {
    SCOPED_TRACE(c.suffix);
    TempFolder folder;
    folder.Lay({"in/", "in/a.txt=A", "in/b=B"});
    folder.Lay(c.before);
    const std::vector<std::string> before = folder.Tree();
    EXPECT_EQ(Drop(folder, {"in/a.txt", "in/b"}, c.suffix),
              std::vector<std::string>{BoxNaming({folder.Path("in/a.txt"), folder.Path("in/b")},
                                                 "新后缀不能含有路径分隔符")});
    EXPECT_EQ(folder.Tree(), before);
  }
}

#ifdef _WIN32
TEST(RenameOnDisk, ALockedFileIsNamedAndTheOthersRenamed) {
  TempFolder folder;
  folder.Lay({"locked.txt=L", "free.txt=F"});
  // Held open without sharing, as a program working on it would.
  HANDLE held = CreateFileA(folder.Path("locked.txt").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::vector<std::string> box = Drop(folder, {"locked.txt", "free.txt"}, "png");
  CloseHandle(held);
  EXPECT_EQ(box, std::vector<std::string>{BoxNaming({folder.Path("locked.txt")},
                                                    // "共享冲突。", in UTF-8
                                                    "\xE5\x85\xB1\xE4\xBA\xAB\xE5\x86\xB2\xE7\xAA\x81\xE3\x80\x82")});
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"free.png=F", "locked.txt=L"}));
}
#else
// A folder in which nothing can be renamed, also for root (as CI runs): a
// read-only bind mount of it onto itself; for other users, its write
// permission taken away.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    if (geteuid() == 0) {
      bound_ = mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
      ready_ = bound_ && mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                               nullptr) == 0;
      refusal_ = EROFS;
    } else {
      ready_ = chmod(path_.c_str(), 0555) == 0;
      refusal_ = EACCES;
    }
  }
  ~ReadOnlyFolder() {
    if (bound_) umount(path_.c_str());
    if (geteuid() != 0) chmod(path_.c_str(), 0755);
  }
  bool Ready() const { return ready_; }
  // The error that a rename there meets.
  int Refusal() const { return refusal_; }

 private:
  std::string path_;
  bool bound_ = false, ready_ = false;
  int refusal_ = 0;
};

TEST(RenameOnDisk, AReadOnlyFolderIsNamedAndTheOthersRenamed) {
  TempFolder folder;
  folder.Lay({"ro/", "ro/a.txt=A", "b.txt=B"});
  ReadOnlyFolder readOnly(folder.Path("ro"));
  ASSERT_TRUE(readOnly.Ready());
  EXPECT_EQ(Drop(folder, {"ro/a.txt", "b.txt"}, "png"),
            std::vector<std::string>{
                BoxNaming({folder.Path("ro/a.txt")}, std::strerror(readOnly.Refusal()))});
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"b.png=B", "ro/", "ro/a.txt=A"}));
}

// Someone else, on a thread of their own: creates a file of a given name as
// soon as asked, never over an entry, and answers once it is there.
class CreatorOnCall {
 public:
  CreatorOnCall() : thread_([this] { Run(); }) {}
  ~CreatorOnCall() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Create(std::string path) {
    std::unique_lock lock(mutex_);
    pending_ = std::move(path);
    changed_.notify_all();
    changed_.wait(lock, [&] { return pending_.empty(); });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stop_ || !pending_.empty(); });
      if (stop_) return;
      const int file = open(pending_.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
      if (file >= 0 && write(file, "racer", 5) == 5) close(file);
      pending_.clear();
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;
  bool stop_ = false;
  std::thread thread_;
};

// The real file system, with a racer that takes the first two names found
// free for each path, between the drop's test and its move.
class RacedFileSystem final : public FileSystem {
 public:
  bool FileExists(TextRef path) override {
    const bool exists = real_.FileExists(path);
    if (!exists && racedForThisPath_ < 2) {
      ++racedForThisPath_;
      racer_.Create(std::string(path.View()));
    }
    return exists;
  }
  bool SameEntry(TextRef a, TextRef b) override { return real_.SameEntry(a, b); }
  MoveResult RenameFile(TextRef from, TextRef to) override {
    MoveResult result = real_.RenameFile(from, to);
    if (result.status != MoveStatus::TargetTaken) racedForThisPath_ = 0;
    return result;
  }

 private:
  PosixFileSystem real_;
  CreatorOnCall racer_;
  int racedForThisPath_ = 0;
};

TEST(RenameOnDisk, NamesTakenAtTheMoveByAnotherThreadCostOnlyDots) {
  TempFolder folder;
  folder.Lay({"a.txt=A", "b=B", "photos.2019/", "photos.2019/in.jpg=I"});
  RacedFileSystem files;
  EXPECT_EQ(Drop(folder.Root(), {"a.txt", "b", "photos.2019"}, "png", files),
            std::vector<std::string>{"改名完毕！"});
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{
                               "a...png=A", "a..png=racer", "a.png=racer", "b...png=B",
                               "b..png=racer", "b.png=racer", "photos...png/",
                               "photos...png/in.jpg=I", "photos..png=racer", "photos.png=racer"}));
}
#endif

}  // namespace
}  // namespace batch
