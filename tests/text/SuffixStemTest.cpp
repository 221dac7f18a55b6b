// SPDX-License-Identifier: MIT
// The stem is what a new suffix is appended to; a separator or dot that is
// really part of a character must never be taken for one.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LeadBytes.h"
#include "text/PathRule.h"

namespace batch {
namespace {

struct StemCase {
  const char* path;
  const char* stem;
};

void ExpectStems(PathRule rule, std::initializer_list<StemCase> cases) {
  for (const StemCase& c : cases) {
    SCOPED_TRACE(c.path);
    const Text stem = SuffixStem(c.path, rule);
    EXPECT_EQ(stem.View(), c.stem);
    // The new name is built from the same stem.
    EXPECT_EQ(SuffixedPath(c.path, "png", rule).View(), std::string(c.stem) + "png");
  }
}

// Before the program installs its code page's lead bytes, Windows paths
// follow the plain two-byte rule: every byte from 0x80 up leads.
TEST(SuffixStem, WindowsPathsWithTheTwoByteRule) {
  ExpectStems(kWindowsPaths, {
      {"C:\\d\\name.txt", "C:\\d\\name."},
      {"C:\\d\\a.b.c", "C:\\d\\a.b."},
      {"C:\\d\\name", "C:\\d\\name."},
      {"C:\\d.e\\name", "C:\\d.e\\name."},
      {"C:\\d\\name.", "C:\\d\\name."},
      {"C:\\d.e\\", "C:\\d.e\\."},
      {"name.txt", "name."},
      {".txt", "."},
      {"C:\\d\\.cfg", "C:\\d\\."},
      {"", "."},
      {nullptr, "."},
      // 0xD5 0x5C is one character, not a backslash.
      {"C:\\a.b\xD5\x5C" "c", "C:\\a."},
      {"C:\\d\\x.y\xD5\x5C" "z", "C:\\d\\x."},
      {"C:\\\xD5\x5C.d\\f", "C:\\\xD5\x5C.d\\f."},
      // A byte taken as a first byte hides the dot after it.
      {"C:\\d\\x\x80.txt", "C:\\d\\x\x80.txt."},
  });
}

TEST(SuffixStem, WindowsPathsUnderTheCodePagesOwnLeadBytes) {
  const struct {
    const char* codePage;
    LeadByteTable leadBytes;
    std::initializer_list<StemCase> stems;
  } pages[] = {
      {"936", testing::kCodePage936, {
           // "€" is one byte of its own: the separator after it counts.
           {"C:\\e\\d.x\x80\\readme", "C:\\e\\d.x\x80\\readme."},
           {"C:\\d\\x\x80.txt", "C:\\d\\x\x80."},
           {"C:\\a.b\xD5\x5C" "c", "C:\\a."},
           // Windows takes a slash for a separator too.
           {"C:/e/dir.d/readme", "C:/e/dir.d/readme."},
           {"C:\\e/dir.d\\a.txt", "C:\\e/dir.d\\a."},
       }},
      {"1252", testing::LeadBytes({}), {
           {"C:\\d\\r\xE9sum\xE9.docx", "C:\\d\\r\xE9sum\xE9."},
       }},
      {"932", testing::LeadBytes({{0x81, 0x9F}, {0xE0, 0xFC}}), {
           // Half-width katakana are single bytes; 0x83 0x5C is one character.
           {"C:\\d\\\xB1.txt", "C:\\d\\\xB1."},
           {"C:\\d\\\x83\x5C.txt", "C:\\d\\\x83\x5C."},
       }},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.codePage);
    const testing::ScopedLeadBytes installed(page.leadBytes);
    ExpectStems(kWindowsPaths, page.stems);
  }
}

// Where the process's code page is UTF-8, a character is a lead byte and
// its continuation bytes, none of which is ever a backslash or a dot.
TEST(SuffixStem, WindowsPathsWhereTheCodePageIsUtf8) {
  const testing::ScopedLeadBytes cp936(testing::kCodePage936);
  const testing::ScopedUtf8CodePage utf8;
  ExpectStems(kWindowsPaths, {
      {"C:\\d\\\xE4\xB8\xAD.txt", "C:\\d\\\xE4\xB8\xAD."},
      {"C:\\\xE7\x85\xA7\xE7\x89\x87.2019", "C:\\\xE7\x85\xA7\xE7\x89\x87."},
      {"C:\\d\\\xF0\x9F\x98\x80.txt", "C:\\d\\\xF0\x9F\x98\x80."},
      {"C:\\e\\d.caf\xC3\xA9\\readme", "C:\\e\\d.caf\xC3\xA9\\readme."},
      {"C:\\d\\\xED\x95\x9C.\xEA\xB8\x80", "C:\\d\\\xED\x95\x9C."},
      // Not UTF-8: 0xD5 leads nothing here, so the backslash separates.
      {"C:\\a.b\xD5\x5C" "c", "C:\\a.b\xD5\\c."},
  });
}

TEST(SuffixStem, PosixPathsWithPlainBytes) {
  ExpectStems(kPosixPaths, {
      {"/d/name.txt", "/d/name."},
      {"/home/u/a.tar.gz", "/home/u/a.tar."},
      {"/d.e/name", "/d.e/name."},
      {"/d/.bashrc", "/d/."},
      {"/d/a\\b.c", "/d/a\\b."},
      {"/d/a.b\\c", "/d/a."},
      // A dot or slash after a three-byte UTF-8 character is still one.
      {"/d/x.\xE4\xB8\xAD/name", "/d/x.\xE4\xB8\xAD/name."},
      {"/d/\xE4\xB8\xAD.txt", "/d/\xE4\xB8\xAD."},
      {"/d/bad\xFF.txt", "/d/bad\xFF."},
  });
}

TEST(SuffixStem, LeavesThePathUnchanged) {
  const Text path = Text::FromBytes("C:\\d\\a.txt");
  const Text stem = SuffixStem(path, kWindowsPaths);
  EXPECT_EQ(path.View(), "C:\\d\\a.txt");
  EXPECT_EQ(stem.View(), "C:\\d\\a.");
}

}  // namespace
}  // namespace batch
