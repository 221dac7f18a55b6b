// SPDX-License-Identifier: MIT
#pragma once
// Text: bytes without a zero byte, ended by one zero byte, with no length of
// their own. The null text and the empty text are the same value. Lengths and
// positions are 32-bit signed byte counts; positions are 1-based and a search
// that finds nothing gives -1.
//
// Every operation that yields a Text hands back a new value that the caller
// owns; no operation changes, keeps or releases its arguments.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "text/Storage.h"

namespace batch {

// An owned Text: either null or one block of length + 1 bytes.
class Text {
 public:
  Text() noexcept = default;
  Text(Text&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  // The new value is complete before the old one is released.
  Text& operator=(Text&& other) noexcept {
    if (this != &other) {
      ReleaseTextBlock(block_);
      block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
  }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text() { ReleaseTextBlock(block_); }

  // The bytes up to the first zero byte of `bytes`.
  static Text FromBytes(std::string_view bytes);

  // A new Text of `length` bytes, written by fill(char* first) before anyone
  // sees it. fill must write exactly `length` non-zero bytes.
  template <class Fill>
  static Text Build(std::int32_t length, Fill&& fill) {
    Text text;
    text.block_ = RequestTextBlock(std::int64_t{length} + 1);
    std::forward<Fill>(fill)(text.block_);
    text.block_[length] = '\0';
    return text;
  }

  const char* Bytes() const noexcept { return block_ != nullptr ? block_ : ""; }
  std::string_view View() const noexcept { return Bytes(); }

 private:
  char* block_ = nullptr;
};

// A Text borrowed for the length of a call: zero-terminated bytes or null.
class TextRef {
 public:
  constexpr TextRef() noexcept = default;
  constexpr TextRef(const char* bytes) noexcept : bytes_(bytes) {}
  TextRef(const Text& text) noexcept : bytes_(text.Bytes()) {}

  constexpr const char* Bytes() const noexcept { return bytes_ != nullptr ? bytes_ : ""; }
  std::string_view View() const noexcept { return Bytes(); }
  constexpr bool IsEmpty() const noexcept { return Bytes()[0] == '\0'; }

 private:
  const char* bytes_ = nullptr;
};

// How the searches step through a text.
enum class CharRule {
  // Every byte of 0x80 or above starts a two-byte character (the Windows
  // double-byte code pages); a match never begins on its second byte.
  TwoByte,
  // Every byte is a character of its own (UTF-8 and the other Linux
  // encodings, in which '.' and '/' never occur inside a character).
  PlainBytes,
  // UTF-8's own characters: a lead byte announces 2, 3 or 4 bytes, and the
  // continuation bytes (0x80 to 0xBF) that follow it belong to it. No byte
  // after a character's first is ever ASCII, so '\\' and '.' stand alone.
  Utf8,
  // The system's own code page, as the platform installed it at start: its
  // lead bytes (InstallLeadBytes), or UTF-8 where that is the process's code
  // page (InstallUtf8CodePage). In code page 936 the lead bytes are 0x81 to
  // 0xFE, so "€" (0x80) stands alone; in a single-byte code page no byte
  // leads. Until either is installed this is the TwoByte rule.
  CodePageLeadBytes,
};

// Which of the 256 byte values start a two-byte character.
using LeadByteTable = std::array<bool, 256>;

// Installs the table that CodePageLeadBytes consults, once at start, and
// returns the one it replaces; nullptr goes back to the TwoByte rule. The
// table must outlive its use.
const LeadByteTable* InstallLeadBytes(const LeadByteTable* table) noexcept;
// Makes CodePageLeadBytes follow UTF-8, ahead of any table, or no longer;
// returns what held before.
bool InstallUtf8CodePage(bool utf8) noexcept;

namespace detail {
extern const LeadByteTable* installedLeadBytes;
extern bool codePageIsUtf8;
}  // namespace detail

// Whether `rule` is UTF-8's, now that the code page is installed.
inline bool FollowsUtf8(CharRule rule) {
  return rule == CharRule::Utf8 || (rule == CharRule::CodePageLeadBytes && detail::codePageIsUtf8);
}

// Whether `byte` is the first byte of a two-byte character under `rule`;
// never under UTF-8, whose characters CharacterLength measures.
inline bool StartsTwoByteCharacter(unsigned char byte, CharRule rule) {
  switch (rule) {
    case CharRule::PlainBytes:
    case CharRule::Utf8: return false;
    case CharRule::CodePageLeadBytes:
      if (detail::codePageIsUtf8) return false;
      if (detail::installedLeadBytes != nullptr) return (*detail::installedLeadBytes)[byte];
      [[fallthrough]];
    case CharRule::TwoByte: return byte >= 0x80;
  }
  return false;
}

// The bytes a UTF-8 sequence takes by its first byte: 2, 3 or 4 for a lead
// byte, 1 for any other.
constexpr std::int32_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  return lead >= 0xF0 && lead < 0xF8 ? 4 : 1;
}

constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// How many of the `available` bytes at `at` the character that begins there
// takes under `rule`: 1 for a byte that stands alone, 2 for a lead byte and
// the byte after it, and under UTF-8 the lead byte with the continuation
// bytes that follow it, up to as many as it announces. A zero byte never
// belongs to a character: a lead byte right before the end stands alone.
inline std::int32_t CharacterLength(const char* at, std::size_t available, CharRule rule) {
  const auto lead = static_cast<unsigned char>(at[0]);
  // ASCII leads under no rule (no code page has a lead byte below 0x81): the
  // common byte of a path costs no look at the installed code page.
  if (rule == CharRule::PlainBytes || lead < 0x80) return 1;
  if (FollowsUtf8(rule)) {
    const auto announced = static_cast<std::size_t>(Utf8SequenceLength(lead));
    std::size_t length = 1;
    while (length < announced && length < available && IsUtf8Continuation(at[length])) ++length;
    return static_cast<std::int32_t>(length);
  }
  return StartsTwoByteCharacter(lead, rule) && available > 1 && at[1] != '\0' ? 2 : 1;
}

// A-Z as a-z, every other byte as it is. It folds single bytes; whether a
// byte is a letter or part of a longer character is EqualIgnoringAsciiCase's
// to tell.
constexpr unsigned char FoldAsciiCase(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}
constexpr char FoldAsciiCase(char byte) {
  return static_cast<char>(FoldAsciiCase(static_cast<unsigned char>(byte)));
}

// Byte for byte equal once A-Z are taken as a-z: the one case comparison,
// which the searches ignoring case use too.
// The second byte of a two-byte character under `rule` is no letter, though
// it may have the value of one (0x41 to 0x5A in code pages 932 and 936), and
// must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b, CharRule rule);

std::int32_t TextLength(TextRef text);
Text TextLeft(TextRef text, std::int32_t count);
Text TextRight(TextRef text, std::int32_t count);

// First (FindText) or last (FindTextReverse) match of `sought` that begins on
// a character boundary, or -1. With a start position k the forward search
// scans from byte k on and the reverse one only the first k - 1 bytes.
// ignoreCase compares as EqualIgnoringAsciiCase does: a letter A-Z that is a
// character of its own matches its a-z, and nothing else folds. The
// caller names the platform's CharRule: no platform is the default.
std::int32_t FindText(TextRef searched, TextRef sought, std::optional<std::int32_t> start,
                      bool ignoreCase, CharRule rule);
std::int32_t FindTextReverse(TextRef searched, TextRef sought, std::optional<std::int32_t> start,
                             bool ignoreCase, CharRule rule);

Text ConcatText(std::initializer_list<TextRef> parts);
// The same for parts already measured, which hold no zero byte: the one
// place where texts are joined.
Text JoinBytes(std::span<const std::string_view> parts);
inline Text JoinBytes(std::initializer_list<std::string_view> parts) {
  return JoinBytes(std::span<const std::string_view>(parts.begin(), parts.size()));
}
inline Text ConcatText(TextRef first, TextRef second) { return ConcatText({first, second}); }

// The null text for an empty text, else a new block with the same bytes.
Text CopyText(TextRef text);

}  // namespace batch
