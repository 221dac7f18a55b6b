// SPDX-License-Identifier: MIT
#include "fuzz/TextReference.h"

#include <algorithm>

namespace batch::reference {

// Code page 936's lead bytes: 0x81 to 0xFE.
const LeadByteTable kLeadBytes936 = [] {
  LeadByteTable table{};
  for (int byte = 0x81; byte <= 0xFE; ++byte) table[byte] = true;
  return table;
}();

namespace {

using Index = std::int64_t;  // wide enough for any start position minus one


char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The bytes of the character that begins at i, within the text.
Index CharacterBytes(const std::string& text, Index i, CharRule rule) {
  const auto byte = static_cast<unsigned char>(text[i]);
  const Index left = static_cast<Index>(text.size()) - i;
  if (rule == CharRule::Utf8) {
    // 110xxxxx, 1110xxxx and 11110xxx announce 2, 3 and 4 bytes; as many
    // 10xxxxxx bytes as follow, up to that, belong to the character.
    const Index announced = (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
    Index n = 1;
    while (n < announced && n < left && (static_cast<unsigned char>(text[i + n]) >> 6) == 0x2) ++n;
    return n;
  }
  const bool pair = rule == CharRule::CodePageLeadBytes ? kLeadBytes936[byte]
                                                        : rule == CharRule::TwoByte && byte >= 0x80;
  return pair && left > 1 ? 2 : 1;
}

// Ignoring case, a letter folds only where it is a character of its own:
// the second byte of a two-byte character must match exactly.
bool MatchesAt(const std::string& searched, Index at, const std::string& sought,
               bool ignoreCase, CharRule rule) {
  const Index m = static_cast<Index>(sought.size());
  for (Index j = 0; j < m;) {
    const Index bytes = CharacterBytes(searched, at + j, rule);
    for (Index k = 0; k < bytes && j + k < m; ++k) {
      const char a = searched[at + j + k];
      const char b = sought[j + k];
      if (ignoreCase && bytes == 1 ? Folded(a) != Folded(b) : a != b) return false;
    }
    j += bytes;
  }
  return true;
}

}  // namespace

std::int32_t Find(const std::string& searched, const std::string& sought,
                  std::optional<std::int32_t> start, bool ignoreCase, CharRule rule,
                  bool reverse) {
  const Index length = static_cast<Index>(searched.size());
  const Index m = static_cast<Index>(sought.size());

  // The scanned area is the bytes [first, end) of the whole text.
  Index first = 0;
  Index end = length;
  if (start && !reverse) first = std::max<Index>(*start, 1) - 1;
  if (start && reverse) end = *start <= 1 ? 0 : std::min<Index>(length, Index{*start} - 1);
  if (first >= end) return -1;
  if (m == 0) return 1;

  std::int32_t result = -1;
  for (Index cursor = first; end - cursor >= m; ++cursor) {
    if (MatchesAt(searched, cursor, sought, ignoreCase, rule)) {
      result = static_cast<std::int32_t>(cursor + 1);
      if (!reverse) return result;
    }
    cursor += CharacterBytes(searched, cursor, rule) - 1;
  }
  return result;
}

std::string Left(const std::string& text, std::int32_t count) {
  if (count <= 0) return {};
  return text.substr(0, std::min<std::size_t>(count, text.size()));
}

std::string Right(const std::string& text, std::int32_t count) {
  if (count <= 0) return {};
  const std::size_t n = std::min<std::size_t>(count, text.size());
  return text.substr(text.size() - n);
}

std::string Stem(const std::string& path, PathRule rule) {
  // Walk the characters and note where the last separator and the last dot
  // begin; only a dot after every separator starts the suffix.
  std::optional<std::size_t> lastSeparator;
  std::optional<std::size_t> lastDot;
  for (std::size_t i = 0; i < path.size();) {
    if (path[i] == rule.separator || path[i] == rule.otherSeparator) lastSeparator = i;
    if (path[i] == '.') lastDot = i;
    i += static_cast<std::size_t>(CharacterBytes(path, static_cast<Index>(i), rule.characters));
  }
  if (lastDot && (!lastSeparator || *lastDot > *lastSeparator)) return path.substr(0, *lastDot + 1);
  return path + ".";
}

}  // namespace batch::reference
