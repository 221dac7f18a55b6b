// SPDX-License-Identifier: MIT
// The record reader refuses a record that would lead a move back out of a
// renamed entry's folder: such bytes were never written by a batch, but by
// damage or by someone else.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rename/UndoRecord.h"

namespace batch {
namespace {

constexpr std::size_t kSuffixAt = 64, kEntryHead = 32;

struct Case {
  const char* what;
  const char* suffix;
  const char* oldName;
  const char* newName;
  // What is changed in the written bytes: the part of the old name kept and
  // the dots that the new name is rebuilt from, the suffix (of the same
  // length), a byte of the old name made zero.
  int kept = -1, dots = -1;
  const char* suffixNow = nullptr;
  int zeroAt = -1;
  const char* reads = nullptr;  // the new name read back; null: refused
};

// The record's bytes with the one entry written, then changed as the case
// says.
std::string Written(const Case& c) {
  auto space = std::make_unique<MemorySpace>();
  MemorySpace* bytes = space.get();  // the record's own, while it lives
  UndoRecord record(std::move(space));
  record.Begin(c.suffix);
  EXPECT_TRUE(record.Add(c.oldName, c.newName, std::nullopt));
  std::string written(bytes->Data(), bytes->Size());
  const std::size_t entry = kSuffixAt + (std::strlen(c.suffix) + 7) / 8 * 8;
  if (c.kept >= 0) {
    const std::uint32_t shape = static_cast<std::uint32_t>(c.kept) | static_cast<std::uint32_t>(c.dots) << 24;
    std::memcpy(&written[entry + 4], &shape, sizeof shape);
  }
  if (c.suffixNow != nullptr) std::memcpy(&written[kSuffixAt], c.suffixNow, std::strlen(c.suffixNow));
  if (c.zeroAt >= 0) written[entry + kEntryHead + static_cast<std::size_t>(c.zeroAt)] = '\0';
  return written;
}

TEST(UndoRecordRead, RefusesNewNamesOutsideTheirFolder) {
  const Case cases[] = {
      {.what = "a sound entry", .suffix = "png", .oldName = "/d/a.txt", .newName = "/d/a.png", .reads = "/d/a.png"},
      {"a separator in the suffix", "png", "/d/a.txt", "/d/a.png", -1, -1, "p/g"},
      {"the kept part ends before the folder does", "png", "/d/a.txt", "/d/a.png", 2, 0},
      {"the kept part ends at the separator", "png", "/d/a.txt", "/d/a.png", 3, 0, nullptr, -1, "/d/png"},
      {"the folder itself", "", "/d/x", "/d/x.", 3, 0},
      {"the folder as \".\"", "", "/d/x", "/d/x.", 3, 1},
      {"the parent folder", "", "/d/x", "/d/x.", 3, 2},
      {"three dots are a name", "", "/d/x", "/d/x.", 3, 3, nullptr, -1, "/d/..."},
      {"a zero in the kept part", "png", "/d/a.txt", "/d/a.png", -1, -1, nullptr, 3},
      {.what = "a Windows name", .suffix = "png", .oldName = "C:\\d\\a.txt", .newName = "C:\\d\\a.png",
       .reads = "C:\\d\\a.png"},
      {"a backslash in a Windows suffix", "png", "C:\\d\\a.txt", "C:\\d\\a.png", -1, -1, "p\\g"},
      {"a colon in a Windows suffix", "png", "C:\\d\\a.txt", "C:\\d\\a.png", -1, -1, "p:g"},
      {"a slash in a Windows suffix", "png", "C:\\d\\a.txt", "C:\\d\\a.png", -1, -1, "p/g"},
      {"a Windows kept part that ends before its folder", "png", "C:\\d\\a.txt", "C:\\d\\a.png", 4, 0},
      {"dots and spaces name the folder on Windows", "", "C:\\d\\ x", "C:\\d\\ x.", 6, 3},
      // 誠, whose second byte is a backslash in the double-byte code pages.
      {"a lone lead byte at the end that takes the suffix's first byte", "\xD5\x5C", "C:\\d\\a\x9E",
       "C:\\d\\a\x9E.\xD5\x5C", 7, 0},
      {.what = "a character that ends in 0x5C", .suffix = "\xD5\x5C", .oldName = "C:\\d\\a.txt",
       .newName = "C:\\d\\a.\xD5\x5C", .reads = "C:\\d\\a.\xD5\x5C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = Written(c);
    std::unique_ptr<RecordSpace> space = std::make_unique<MemorySpace>();
    ASSERT_TRUE(space->Grow(bytes.size()));
    std::memcpy(space->Data(), bytes.data(), bytes.size());
    const std::optional<UndoRecord> record = UndoRecord::Read(space);
    if (c.reads == nullptr) {
      EXPECT_FALSE(record);
      EXPECT_NE(space, nullptr) << "a refused record stays with the caller";
    } else {
      ASSERT_TRUE(record);
      ASSERT_EQ(record->Count(), 1);
      EXPECT_EQ(record->At(0).newName.View(), c.reads);
    }
  }
}

}  // namespace
}  // namespace batch
