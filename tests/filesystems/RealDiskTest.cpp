// SPDX-License-Identifier: MIT
// The renaming on one real, mounted file system, chosen by the script that
// mounts it: TMPDIR is a folder on it, BATCH_FS_KIND names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/posix/PosixFileSystem.h"
#include "tests/filesystems/FolderWatch.h"
#include "tests/support/DiskDrop.h"

namespace batch {
namespace {

using testing::Drop;
using testing::Undo;
using testing::FolderWatch;
using testing::TempFolder;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<std::string> Sorted(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string Joined(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += (text.empty() ? "" : " ") + entry;
  return text;
}

// What each entry at the top of a tree holds, without its name: "=content"
// for a file, "/" and "/in=I" for a folder and what is in it.
std::multiset<std::string> Holdings(const std::vector<std::string>& tree) {
  std::map<std::string, std::string> held;
  for (const std::string& entry : tree) {
    const auto end = entry.find_first_of("/=");
    held[entry.substr(0, end)] += entry.substr(end) + "\n";
  }
  std::multiset<std::string> holdings;
  for (const auto& [name, holding] : held) holdings.insert(holding);
  return holdings;
}

// Every entry is still there under some name with all it held, nothing was
// added (no claim or step name left behind), and `kept` kept its names.
void ExpectNothingLost(const std::vector<std::string>& before, const std::vector<std::string>& after,
                       const std::vector<std::string>& kept) {
  EXPECT_EQ(Holdings(after), Holdings(before)) << Joined(after);
  for (const std::string& entry : kept)
    EXPECT_NE(std::find(after.begin(), after.end(), entry), after.end()) << entry;
}

bool HardLinksWork() {
  TempFolder probe;
  try {
    probe.Lay({"a=A", "b=>a"});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

struct EveryDiskCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> dropped;
  std::vector<std::string> after;
  bool needsHardLinks = false;
};

// The same outcome on every file system, whether it keeps letter case or not.
const std::vector<EveryDiskCase> kCases = {
    {"simple rename", {"a.txt=A"}, {"a.txt"}, {"a.png=A"}},
    {"collision chain", {"a.txt=mine", "a.png=1", "a..png=2"}, {"a.txt"},
     {"a...png=mine", "a..png=2", "a.png=1"}},
    {"already named", {"a.png=A"}, {"a.png"}, {"a.png=A"}},
    {"case-only change", {"a.PNG=A"}, {"a.PNG"}, {"a.png=A"}},
    {"case-only change of a folder", {"d.PNG/", "d.PNG/in=I"}, {"d.PNG"}, {"d.png/", "d.png/in=I"}},
    {"a folder", {"photos.2019/", "photos.2019/in=I"}, {"photos.2019"}, {"photos.png/", "photos.png/in=I"}},
    {"a folder meets an empty folder", {"photos.2019/", "photos.2019/in=I", "photos.png/"},
     {"photos.2019"}, {"photos..png/", "photos..png/in=I", "photos.png/"}},
    {"a vanished path", {"b.txt=B"}, {"gone.txt", "b.txt"}, {"b.png=B"}},
    {"a Chinese name", {"\xE7\x85\xA7\xE7\x89\x87.JPG=Z"}, {"\xE7\x85\xA7\xE7\x89\x87.JPG"},
     {"\xE7\x85\xA7\xE7\x89\x87.png=Z"}},
    {"a second name of the file is a collision", {"a.txt=A", "a.png=>a.txt"}, {"a.txt"},
     {"a..png=A", "a.png=A"}, true},
};

TEST(RealDisk, RenamesAsOnEveryOtherDisk) {
  const bool links = HardLinksWork();
  for (const EveryDiskCase& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.needsHardLinks && !links) {
      std::printf("%s: no hard links here, \"%s\" not run\n", Environment("BATCH_FS_KIND").c_str(), c.name);
      continue;
    }
    TempFolder folder;
    folder.Lay(c.before);
    Drop(folder, c.dropped, "png");
    EXPECT_EQ(folder.Tree(), Sorted(c.after));
  }
}

// Every rename of a drop taken back, on this disk: the same cases, and the
// issue's own batch with its dot chain beside an undropped name.
TEST(RealDisk, AnUndoPutsBackEveryNameAndContent) {
  const bool links = HardLinksWork();
  std::vector<EveryDiskCase> cases = kCases;
  cases.push_back({"three files and a folder, one down a dot chain",
                   {"a.txt=A", "b.doc=B", "c.png=P", "c.txt=C", "dir.old/", "dir.old/in=I"},
                   {"a.txt", "b.doc", "dir.old", "c.txt"},
                   {"a.png=A", "b.png=B", "c..png=C", "c.png=P", "dir.png/", "dir.png/in=I"}});
  for (const EveryDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsHardLinks && !links) continue;
    TempFolder folder;
    folder.Lay(c.before);
    const std::vector<std::string> before = folder.Tree();
    UndoRecord record;
    Drop(folder, c.dropped, "png", &record);
    EXPECT_EQ(folder.Tree(), Sorted(c.after));
    const std::string renamed = std::to_string(record.Count());
    EXPECT_EQ(Undo(record), "撤销完毕！已改回原名 " + renamed + " 个。");
    EXPECT_EQ(folder.Tree(), before);
  }
}

// A new entry under the old name, or under the new one in place of the
// renamed entry, is never moved. (The renamed entry is kept elsewhere: a new
// file made within the same clock tick as a deleted one may get its inode
// number and its time of birth, which no user is quick enough to do. On
// exFAT and FUSE disks, whose inode numbers do not outlast a mount, only
// the size and the time of change tell a file apart, that time to the
// second through exfat-fuse: the new file has another size.)
TEST(RealDisk, AnUndoLeavesWhatChangedSince) {
  for (const bool renamedReplaced : {false, true}) {
    SCOPED_TRACE(renamedReplaced ? "the new name holds a new file" : "the old name is taken again");
    TempFolder folder;
    folder.Lay({"d.txt=D"});
    UndoRecord record;
    Drop(folder, {"d.txt"}, "png", &record);
    if (renamedReplaced) {
      std::rename(folder.Path("d.png").c_str(), folder.Path("kept").c_str());
      folder.MakeFile("d.png", "New");
    } else {
      folder.MakeFile("d.txt", "New");
    }
    EXPECT_NE(Undo(record).find(folder.Path("d.png") + "："), std::string::npos);
    const std::vector<std::string> expected =
        renamedReplaced ? std::vector<std::string>{"d.png=New", "kept=D"} : std::vector<std::string>{"d.png=D", "d.txt=New"};
    EXPECT_EQ(folder.Tree(), expected);
  }
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Where a change of letter case alone takes two steps, the entry stands in
// between under its own name with a tail, so that a kill that cannot be
// caught leaves a name its owner recognises. A long name is cut to fit the
// 255 bytes of a name, between characters.
TEST(RealDisk, ACaseOnlyChangeStandsUnderItsOwnNameInBetween) {
  const std::string photo = "\xE7\x85\xA7";  // three bytes in UTF-8
  const struct {
    std::string name, renamed, standIn;
  } cases[] = {
      {"a.PNG", "a.png", "a.PNG.batch-suffix-0"},
      {"x" + Repeated(photo, 82) + ".PNG", "x" + Repeated(photo, 82) + ".png",
       "x" + Repeated(photo, 79) + ".batch-suffix-0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standIn);
    TempFolder folder;
    folder.MakeFile(c.name, "A");
    FolderWatch watch(folder.Root());
    Drop(folder, {c.name}, "png");
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{c.renamed + "=A"});
    for (const std::string& change : watch.Pending()) {
      const std::string name = change.substr(1);
      EXPECT_TRUE(name == c.name || name == c.renamed || name == c.standIn) << change;
    }
  }
}

// Takes every free byte of the disk while alive.
class Filler {
 public:
  explicit Filler(std::string path) : path_(std::move(path)) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot create " + path_);
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::vector<char> chunk(1 << 20, 'F');
    for (std::size_t size = chunk.size(); size > 0; size /= 2)
      while (std::fwrite(chunk.data(), 1, size, file) == size) {}
    std::fclose(file);
  }
  ~Filler() { std::remove(path_.c_str()); }
  Filler(const Filler&) = delete;
  Filler& operator=(const Filler&) = delete;

 private:
  std::string path_;
};

TEST(RealDisk, AFullDiskLosesNothing) {
  TempFolder folder;
  const std::vector<std::string> before = {"a.txt=A", "b.PNG=B", "c.txt=C", "c.png=taken",
                                           "photos.2019/", "photos.2019/in=I"};
  folder.Lay(before);
  {
    Filler filler(Environment("TMPDIR") + "/filler");
    Drop(folder, {"a.txt", "b.PNG", "c.txt", "photos.2019"}, "png");
  }
  const auto after = folder.Tree();
  ExpectNothingLost(Sorted(before), after, {"c.png=taken"});
  std::printf("%s full: %s\n", Environment("BATCH_FS_KIND").c_str(), Joined(after).c_str());
}

// The folder named by the script in `variable`, before and after a drop of
// every entry at its top; nothing when the script named none.
struct DroppedFolder {
  std::vector<std::string> before, after;
};

std::optional<DroppedFolder> DropEverythingIn(const char* variable) {
  const std::string root = Environment(variable);
  if (root.empty()) return std::nullopt;
  DroppedFolder folder{TempFolder::TreeOf(root), {}};
  EXPECT_FALSE(folder.before.empty()) << root;
  std::set<std::string> names;
  for (const std::string& entry : folder.before) names.insert(entry.substr(0, entry.find_first_of("/=")));
  PosixFileSystem files;
  Drop(root, {names.begin(), names.end()}, "png", files);
  folder.after = TempFolder::TreeOf(root);
  return folder;
}

// On a disk mounted read-only every move fails and all stays as it was.
TEST(ReadOnlyDisk, NothingMoves) {
  const auto folder = DropEverythingIn("BATCH_FS_READ_ONLY_FOLDER");
  if (!folder) GTEST_SKIP() << "no read-only folder given";
  EXPECT_EQ(folder->after, folder->before);
}

// Entries in the lower layer of an overlay: moved or left, never lost.
TEST(OverlayLowerLayer, NothingIsLost) {
  const auto folder = DropEverythingIn("BATCH_FS_LOWER_FOLDER");
  if (!folder) GTEST_SKIP() << "not an overlay";
  ExpectNothingLost(folder->before, folder->after, {});
  std::printf("overlay lower layer: %s -> %s\n", Joined(folder->before).c_str(), Joined(folder->after).c_str());
}

}  // namespace
}  // namespace batch
