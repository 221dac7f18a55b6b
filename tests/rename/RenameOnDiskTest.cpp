// The whole drop on real files in a temporary folder, with the file system
// of the platform the tests run on (Linux, or Windows under Wine).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/DiskDrop.h"

namespace batch {
namespace {

using testing::Drop;
using testing::Lay;
using testing::TempFolder;

struct DiskCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> dropped;
  const char* suffix;
  std::vector<std::string> after;
};

const std::vector<DiskCase> kCases = {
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

TEST(RenameOnDisk, RenamesRealFilesAndFolders) {
  for (const DiskCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Lay(folder, c.before);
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
    Lay(folder, {"a.txt=A", "a.png=P", "b=B", "sub/", "sub/c.txt=C"});
    Drop(folder, {"a.txt", "b", "sub/c.txt"}, suffix);

    std::vector<std::string> contents;
    for (const std::string& entry : folder.Tree())
      if (entry.back() != '/') contents.push_back(entry.substr(entry.find('=') + 1));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"A", "B", "C", "P"}));
    EXPECT_EQ(folder.Read("a.png"), "P");
  }
}

TEST(RenameOnDisk, FailedMovesAreCountedInTheNotice) {
  TempFolder folder;
  Lay(folder, {"a.txt=A"});
  EXPECT_EQ(Drop(folder, {"a.txt", "vanished.txt", "also-gone"}, "png"),
            std::vector<std::string>{"改名完毕！\r\n其中 2 个未能改名。"});
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a.png=A"});
}

}  // namespace
}  // namespace batch
