// SPDX-License-Identifier: MIT
// A drag's uri-list must name exactly the files the user dragged: anything
// doubtful is left out rather than turned into some other path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/drop/FileListText.h"
#include "shell/drop/UriList.h"

namespace batch {
namespace {

// One case for the list reader: a label, a whole uri-list, and the paths it should yield in order.
struct UriCase {
  const char* what;
  std::string uriList;
  std::vector<std::string> paths;
};

std::vector<std::string> Paths(const DroppedFiles& list) {
  std::vector<std::string> paths;
  for (const Text& path : list.paths) paths.emplace_back(path.View());
  return paths;
}

// A left-out URI as "<line>|<reason>|<paths before it>".
std::vector<std::string> LeftOut(const DroppedFiles& list) {
  std::vector<std::string> lines;
  for (const LeftOutItem& uri : list.leftOut) {
    lines.push_back(std::string(uri.item.text.View()) + "|" + std::string(uri.reason.View()) + "|" +
                    std::to_string(uri.position));
  }
  return lines;
}

// Every case here must yield its paths with nothing left out. Escapes are decoded byte for byte
// without checking UTF-8, and one trailing slash is dropped except on the root.
TEST(LocalPathsFromUriList, TurnsTheListIntoRawLocalPaths) {
  const UriCase cases[] = {
      {"one file", "file:///d/a.txt\r\n", {"/d/a.txt"}},
      {"list order, last line unended", "file:///d/b\r\nfile:///d/a\r\nfile:///c", {"/d/b", "/d/a", "/c"}},
      {"bare LF line ends", "file:///d/a\nfile:///d/b\n", {"/d/a", "/d/b"}},
      {"comments and blank lines", "# dragged\r\n\r\nfile:///d/a\r\n#file:///d/b\r\n", {"/d/a"}},
      {"localhost in any case", "file://localhost/d/a\r\nfile://LocalHost/d/b\r\n", {"/d/a", "/d/b"}},
      {"scheme in any case", "FILE:///d/a\r\n", {"/d/a"}},
      {"minimal form", "file:/d/a\r\n", {"/d/a"}},
      {"space and percent", "file:///d/a%20b%25c.txt\r\n", {"/d/a b%c.txt"}},
      {"lower-case escapes", "file:///d/%e4%b8%ad.txt\r\n", {"/d/\xE4\xB8\xAD.txt"}},
      {"invalid UTF-8 kept byte for byte", "file:///d/bad%FF%C0.txt\r\n", {"/d/bad\xFF\xC0.txt"}},
      {"unescaped UTF-8 taken as it is", "file:///d/\xE4\xB8\xAD\r\n", {"/d/\xE4\xB8\xAD"}},
      {"folder with trailing slash", "file:///d/photos/\r\n", {"/d/photos"}},
      {"root stays root", "file:///\r\n", {"/"}},
      {"empty list", "", {}},
      {"only a comment", "# nothing\r\n", {}},
  };
  for (const UriCase& c : cases) {
    SCOPED_TRACE(c.what);
    const DroppedFiles list = LocalPathsFromUriList(c.uriList);
    EXPECT_EQ(Paths(list), c.paths);
    EXPECT_TRUE(list.leftOut.empty());
  }
}

// Each list holds one bad URI, so the expected position is always 0 and no path is kept. The
// reasons differ by kind: another host or scheme, a malformed address, a line-break byte (escaped
// or raw), a NUL byte, an escaped slash, and a broken percent escape.
TEST(LocalPathsFromUriList, LeavesOutWhatIsNotASafeLocalPathAndSaysWhy) {
  const struct {
    const char* uri;
    const char* reason;
  } cases[] = {
      {"file://server/d/a", "不是本地文件"},
      {"http://localhost/d/a", "不是本地文件"},
      {"smb://s/d/a", "不是本地文件"},
      {"file:d/a", "不是有效的文件地址"},
      {"file://localhost", "不是有效的文件地址"},
      {"file:///d/a?b", "不是有效的文件地址"},
      {"file:///d/a#b", "不是有效的文件地址"},
      {"/d/a", "不是有效的文件地址"},
      {"d:a", "不是本地文件"},
      {"file:///d/a%0Ab", "文件名含有换行符"},
      {"file:///d/a%0db", "文件名含有换行符"},
      {"file:///d/a\rb", "文件名含有换行符"},
      {"file:///d/a%00b", "文件名含有空字符"},
      {"file:///d/a%2Fb", "文件名含有斜杠"},
      {"file:///d/a%4", "无效的百分号转义"},
      {"file:///d/a%zz", "无效的百分号转义"},
      {"file:///d/a%", "无效的百分号转义"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    // The CRLF ending is added, so the plain line is what gets judged.
    const DroppedFiles list = LocalPathsFromUriList(std::string(c.uri) + "\r\n");
    EXPECT_TRUE(list.paths.empty());
    EXPECT_EQ(LeftOut(list), std::vector<std::string>{std::string(c.uri) + "|" + c.reason + "|0"});
  }
}

// The positions trace as follows. The first http line comes before any path, so it takes 0. Both
// the newline name and the second http line come after "/d/a", so they take 1. The final unended
// "%" line comes after "/d/b", so it takes 2.
TEST(LocalPathsFromUriList, KeepsTheGoodOnesAroundTheLeftOutOnesAndTheirPlaces) {
  const DroppedFiles list = LocalPathsFromUriList(
      "http://h/w\r\nfile:///d/a\r\nfile:///d/x%0Ay\r\nhttp://h/z\r\nfile:///d/b\r\nfile:///d/%");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/d/a", "/d/b"}));
  EXPECT_EQ(LeftOut(list), (std::vector<std::string>{
                               "http://h/w|不是本地文件|0", "file:///d/x%0Ay|文件名含有换行符|1",
                               "http://h/z|不是本地文件|1", "file:///d/%|无效的百分号转义|2"}));
}

// Joined, a list is written by the file list's one writer straight from the
// URIs: the same text as the paths read one by one and joined, and the same
// left-out items.
TEST(LocalPathsFromUriList, JoinedTheyAreTheFileListTextWithTheSameLeftOut) {
  const struct {
    const char* what;
    std::string uriList;
  } cases[] = {
      {"empty list", ""},
      {"one path stands alone", "file:///d/a%20b/\r\n"},
      {"two or more", "file:///d/b\r\nfile:///d/a"},
      {"an empty name among them", "file:///d/b\r\nfile://\r\nfile:///d/a\r\n"},
      {"left out around the paths", "http://h/w\r\nfile:///d/a\r\nfile:///d/x%0Ay\r\nfile:///d/b\r\nfile:///d/%"},
      {"one path among left-out ones", "http://h/w\r\nfile:///d/%e4%b8%ad\r\n"},
      {"nothing but left-out ones", "http://h/w\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same list is read both ways. In joined mode the paths vector stays empty, and the file
    // list text carries the paths instead.
    const DroppedFiles separate = LocalPathsFromUriList(c.uriList, PathsAs::Separate);
    const DroppedFiles joined = LocalPathsFromUriList(c.uriList, PathsAs::Joined);
    // A file list text is present even when the list is empty or everything in it is left out.
    ASSERT_TRUE(joined.fileList.has_value());
    EXPECT_EQ(joined.fileList->View(), FileListText(separate.paths).View());
    EXPECT_TRUE(joined.paths.empty());
    EXPECT_EQ(LeftOut(joined), LeftOut(separate));
  }
  // In copied-files text the first line is not a URI and does not show up in the file list text.
  // Each path in the joined text ends in CRLF, including the last.
  const DroppedFiles copied = LocalPathsFromCopiedFiles("cut\nfile:///d/a\nfile:///d/b\n", PathsAs::Joined);
  EXPECT_EQ(copied.fileList->View(), "/d/a\r\n/d/b\r\n");
}

}  // namespace
}  // namespace batch
