// SPDX-License-Identifier: MIT
// What part of a pasted or typed text still fits into an edit box's limit.

#include <gtest/gtest.h>

#include "shell/window/ByteLimit.h"
#include "tests/support/LeadBytes.h"

namespace batch {
namespace {

constexpr const char* kPicture = "\xE5\x9B\xBE\xE7\x89\x87";  // 图片
constexpr const char* kThreePictures = "\xE5\x9B\xBE\xE7\x89\x87\xE5\x9B\xBE\xE7\x89\x87\xE5\x9B\xBE\xE7\x89\x87";
constexpr const char* kFiveEmoji = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80";
constexpr const char* kNineAccents = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";

TEST(ByteLimit, TakesWholeCharactersOnly) {
  const struct {
    const char* what;
    const char* text;
    std::int32_t room;
    CharRule rule;
    std::int32_t fit;
  } cases[] = {
      {"21 letters into 16", "abcdefghijklmnopqrstu", 16, CharRule::TwoByte, 16},
      {"all fits", "png", 16, CharRule::TwoByte, 3},
      {"no room", "png", 0, CharRule::TwoByte, 0},
      {"negative room", "png", -3, CharRule::TwoByte, 0},
      {"two-byte pairs, even room", "\xBA\xF3\xBA\xF3\xBA\xF3", 4, CharRule::TwoByte, 4},
      {"two-byte pair split by the room", "a\xBA\xF3", 2, CharRule::TwoByte, 1},
      {"lone lead byte at the end", "ab\xBA", 16, CharRule::TwoByte, 2},
      {"UTF-8 three-byte characters", "\xE5\x90\x8E\xE7\xBC\x80", 5, CharRule::PlainBytes, 3},
      {"UTF-8 cut sequence", "a\xE5\x90", 16, CharRule::PlainBytes, 1},
      {"empty", "", 16, CharRule::TwoByte, 0},
      // UTF-8: 图片 is six bytes; CJK fit five to 16 bytes, emoji four,
      // accented letters eight.
      {"UTF-8 CJK", kPicture, 16, CharRule::Utf8, 6},
      {"UTF-8 CJK over the room", kThreePictures, 16, CharRule::Utf8, 15},
      {"UTF-8 emoji", kFiveEmoji, 16, CharRule::Utf8, 16},
      {"UTF-8 accents", kNineAccents, 16, CharRule::Utf8, 16},
      {"UTF-8 emoji split by the room", "ab\xF0\x9F\x98\x80", 5, CharRule::Utf8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BytesThatFit(c.text, c.room, c.rule), c.fit);
  }
}

// The Windows box cuts by the code page installed at start: UTF-8 where the
// process has it, else the code page's lead bytes.
TEST(ByteLimit, FollowsTheInstalledCodePage) {
  const testing::ScopedLeadBytes cp936(testing::kCodePage936);
  EXPECT_EQ(BytesThatFit(kThreePictures, 16, CharRule::CodePageLeadBytes), 16);
  const testing::ScopedUtf8CodePage utf8;
  EXPECT_EQ(BytesThatFit(kThreePictures, 16, CharRule::CodePageLeadBytes), 15);
}

}  // namespace
}  // namespace batch
