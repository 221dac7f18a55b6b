// SPDX-License-Identifier: MIT
// FindText and FindTextReverse: start positions, the empty text sought, the
// case flag and the two character rules, one table for both directions; and
// the case comparison, which steps over two-byte characters as they do.

#include <gtest/gtest.h>

#include "text/Text.h"

namespace batch {
namespace {

struct SearchCase {
  const char* searched;
  const char* sought;
  std::optional<std::int32_t> start;
  bool ignoreCase;
  CharRule rule;
  std::int32_t forward;
  std::int32_t reverse;
};

constexpr auto kTwo = CharRule::TwoByte;
constexpr auto kPlain = CharRule::PlainBytes;
constexpr auto kUtf8 = CharRule::Utf8;
constexpr std::nullopt_t kWhole = std::nullopt;

const SearchCase kCases[] = {
    // Plain searches; matches may overlap.
    {"a\r\nb\r\nc", "\r\n", kWhole, false, kTwo, 2, 5},
    {"aaa", "aa", kWhole, false, kTwo, 1, 2},
    {"abc", "x", kWhole, false, kTwo, -1, -1},
    {"", "a", kWhole, false, kTwo, -1, -1},
    {"ab", "abc", kWhole, false, kTwo, -1, -1},
    {nullptr, "a", kWhole, false, kTwo, -1, -1},
    // The empty text sought: 1 in any non-empty area, not the start position.
    {"abc", "", kWhole, false, kTwo, 1, 1},
    {"abc", nullptr, 2, false, kTwo, 1, 1},
    {"", "", kWhole, false, kTwo, -1, -1},
    {"abc", "", 4, false, kTwo, -1, 1},
    {"abc", "", 1, false, kTwo, 1, -1},
    // Start positions, forward from byte k, reverse within the first k - 1 bytes.
    {"a.b.c", ".", 3, false, kTwo, 4, 2},
    {"a.b.c", ".", 5, false, kTwo, -1, 4},
    {"a.b.c", ".", 6, false, kTwo, -1, 4},
    {"a.b.c", ".", 0, false, kTwo, 2, -1},
    {"a.b.c", ".", -7, false, kTwo, 2, -1},
    {"a.b.c", ".", 4, false, kTwo, 4, 2},
    {"a.b.c", ".", 2, false, kTwo, 2, -1},
    {"a.b.c", ".", 99, false, kTwo, -1, 4},
    {"aaa", "aa", 3, false, kTwo, -1, 1},
    // The case flag folds ASCII letters only.
    {"ABC", "b", kWhole, false, kTwo, -1, -1},
    {"ABC", "b", kWhole, true, kTwo, 2, 2},
    {"xAbAB", "ab", kWhole, true, kTwo, 2, 4},
    {"\xC4", "\xE4", kWhole, true, kPlain, -1, -1},
    // The second byte of a two-byte character is no letter, even with a
    // letter's value; as a character of its own it is one.
    {"\x81\x41", "\x81\x61", kWhole, true, kTwo, -1, -1},
    {"\x81\x41", "\x81\x61", kWhole, true, kPlain, 1, 1},
    // Two-byte rule: a match never begins on a second byte.
    {"\xD5\x5C" "a\\b", "\\", kWhole, false, kTwo, 4, 4},
    {"\xD5\x5C", "\\", kWhole, false, kTwo, -1, -1},
    {"\xD5\x5C\\", "\\", 2, false, kTwo, 2, -1},
    {"x\x80.t", ".", kWhole, false, kTwo, -1, -1},
    {"\xD5\x5C\xD5\x5C", "\x5C\xD5", kWhole, false, kTwo, -1, -1},
    // ...but may end in the middle of one.
    {"a\xD5\x5C", "a\xD5", kWhole, false, kTwo, 1, 1},
    // A first byte right before the terminator ends the scan after comparing there.
    {"a.b\x81", ".", kWhole, false, kTwo, 2, 2},
    {"\x81", "\x81", kWhole, false, kTwo, 1, 1},
    {"ab\x81", "\x81", kWhole, false, kTwo, 3, 3},
    // Plain bytes: every byte is a character, so a three-byte UTF-8
    // character does not swallow the slash after it.
    {"/d/x.\xE4\xB8\xAD/name", "/", kWhole, false, kPlain, 1, 9},
    {"/d/x.\xE4\xB8\xAD/name", "/", kWhole, false, kTwo, 1, 3},
    {"\xD5\x5C" "a\\b", "\\", kWhole, false, kPlain, 2, 4},
    {"\xE4\xB8\xAD\r\nb", "\r\n", kWhole, false, kPlain, 4, 4},
    // UTF-8: a character is its lead byte and the continuation bytes that
    // follow, so the dot after a three- or four-byte character is found,
    // and no match begins inside a character.
    {"\xE4\xB8\xAD.txt", ".", kWhole, false, kUtf8, 4, 4},
    {"\xE4\xB8\xAD.txt", ".", kWhole, false, kTwo, -1, -1},
    {"\xF0\x9F\x98\x80\\x", "\\", kWhole, false, kUtf8, 5, 5},
    {"\xE4\xB8\xAD\xE4\xB8\xAD", "\xB8\xAD", kWhole, false, kUtf8, -1, -1},
    {"\xE4\xB8\xAD\xE4\xB8\xAD", "\xE4\xB8", kWhole, false, kUtf8, 1, 4},
    // ...a sequence cut short ends where its continuation bytes end, and
    // stray or unused bytes stand alone.
    {"\xE4\xB8.t", ".", kWhole, false, kUtf8, 3, 3},
    {"\xE4\\\xB8\\", "\\", kWhole, false, kUtf8, 2, 4},
    {"\x80.t", ".", kWhole, false, kUtf8, 2, 2},
    {"\xF8\x80.", ".", kWhole, false, kUtf8, 3, 3},
    {"a.\xF0", ".", kWhole, false, kUtf8, 2, 2},
    {"\xF0", "\xF0", kWhole, false, kUtf8, 1, 1},
    {"\xC3\xA9.\xC3\xA9", ".", 3, false, kUtf8, 3, -1},
};

TEST(Search, FollowsStartCaseAndCharacterRules) {
  for (const SearchCase& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << "in \"" << TextRef(c.searched).View() << "\" for \"" << TextRef(c.sought).View()
                 << "\" start " << (c.start ? std::to_string(*c.start) : "none")
                 << (c.ignoreCase ? " ignoring case" : "")
                 << (c.rule == kTwo ? " two-byte" : c.rule == kUtf8 ? " UTF-8" : " plain"));
    EXPECT_EQ(FindText(c.searched, c.sought, c.start, c.ignoreCase, c.rule), c.forward);
    EXPECT_EQ(FindTextReverse(c.searched, c.sought, c.start, c.ignoreCase, c.rule), c.reverse);
  }
}

TEST(Search, ForwardSearchStopsAtItsMatchWithoutReadingFurther) {
  // Only the bytes up to the match are read: the text after it may be
  // arbitrarily long without costing anything. The text is not terminated
  // after the buffer on purpose; ASan would flag a read past the match.
  char bytes[4] = {'a', '\r', '\n', 'b'};
  char sought[] = "\r\n";
  EXPECT_EQ(FindText(TextRef(bytes), sought, std::nullopt, false, CharRule::TwoByte), 2);
}

TEST(EqualIgnoringAsciiCase, FoldsOnlyLettersThatAreCharactersOfTheirOwn) {
  const struct {
    const char* what;
    std::string_view a, b;
    CharRule rule;
    bool equal;
  } cases[] = {
      {"ASCII letters", "C:\\D\\A.PNG", "c:\\d\\a.png", kPlain, true},
      {"other lengths", "a.png", "a.pngx", kPlain, false},
      {"no other letters folded", "\xC9", "\xE9", kPlain, false},  // É and é in 1252
      {"second byte 0x41 against 0x61", "\x83\x41", "\x83\x61", kTwo, false},
      {"the same bytes as single letters", "\x83\x41", "\x83\x61", kPlain, true},
      {"letters after a two-byte character", "\x83\x41x.TXT", "\x83\x41x.txt", kTwo, true},
      {"a lead byte last", "A\x83", "a\x83", kTwo, true},
      {"letters after UTF-8 characters", "\xE4\xB8\xAD\xF0\x9F\x98\x80.TXT",
       "\xE4\xB8\xAD\xF0\x9F\x98\x80.txt", kUtf8, true},
      {"UTF-8 characters differ", "\xC3\x89.txt", "\xC3\xA9.txt", kUtf8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b, c.rule), c.equal);
  }
}

}  // namespace
}  // namespace batch
