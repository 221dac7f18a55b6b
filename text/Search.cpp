// SPDX-License-Identifier: MIT
// FindText and FindTextReverse: one forward scan that either stops at the
// first match or remembers the last one.
//
// The scan never measures the text beforehand; it stops where a comparison
// meets the terminator. A forward search therefore costs only as much as the
// bytes up to its match, which keeps a walk through a long list linear.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/Text.h"

namespace batch {
namespace {

enum class Direction { Forward, Reverse };

// No character under any rule has more bytes; CharacterLength stops at the
// terminator before it.
constexpr std::size_t kLongestCharacter = 4;

enum class Compare { Match, Mismatch, OutOfBytes };

Compare CompareAt(const unsigned char* at, const unsigned char* sought, std::ptrdiff_t m,
                  bool ignoreCase, CharRule rule) {
  if (ignoreCase) {
    // The one case comparison, EqualIgnoringAsciiCase, on the m bytes here:
    // a letter folds only where it is a character of its own.
    if (static_cast<std::ptrdiff_t>(strnlen(reinterpret_cast<const char*>(at), m)) < m) return Compare::OutOfBytes;
    const auto bytes = [m](const unsigned char* p) { return std::string_view(reinterpret_cast<const char*>(p), m); };
    return EqualIgnoringAsciiCase(bytes(at), bytes(sought), rule) ? Compare::Match : Compare::Mismatch;
  }
  for (std::ptrdiff_t j = 0; j < m; ++j) {
    if (at[j] == 0) return Compare::OutOfBytes;
    if (at[j] != sought[j]) return Compare::Mismatch;
  }
  return Compare::Match;
}

// Up to this length a needle is sought by its first byte, with a comparison
// at each occurrence: few enough bytes that no occurrence costs much.
constexpr std::size_t kShortNeedle = 4;

// The first or last match in the whole text, overlapping ones included. The
// last is sought from the end, as paths are searched for their last
// separator and dot, which sit near the end.
std::int32_t PlainSearch(TextRef searchedText, TextRef soughtText, Direction direction) {
  const char* searched = searchedText.Bytes();
  const char* sought = soughtText.Bytes();
  const std::size_t m = std::strlen(sought);
  if (direction == Direction::Forward) {
    // A short needle, such as the line break between two paths of a list, is
    // found faster from its first byte on than by strstr, whose preparation
    // costs more than the few bytes a path takes to scan.
    if (m > kShortNeedle) {
      const char* hit = std::strstr(searched, sought);
      return hit == nullptr ? -1 : static_cast<std::int32_t>(hit - searched + 1);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(sought);
    for (const char* at = searched; (at = std::strchr(at, sought[0])) != nullptr; ++at) {
      const auto* here = reinterpret_cast<const unsigned char*>(at);
      if (CompareAt(here, bytes, static_cast<std::ptrdiff_t>(m), false, CharRule::PlainBytes) == Compare::Match) {
        return static_cast<std::int32_t>(at - searched + 1);
      }
    }
    return -1;
  }
  const std::size_t n = std::strlen(searched);
  for (std::size_t i = n - m + 1; n >= m && i-- > 0;) {
    if (searched[i] == sought[0] && std::memcmp(searched + i, sought, m) == 0) return static_cast<std::int32_t>(i + 1);
  }
  return -1;
}

std::int32_t Search(TextRef searchedText, TextRef soughtText, std::optional<std::int32_t> start,
                    bool ignoreCase, CharRule rule, Direction direction) {
  const auto* searched = reinterpret_cast<const unsigned char*>(searchedText.Bytes());
  const auto* sought = reinterpret_cast<const unsigned char*>(soughtText.Bytes());
  const auto m = static_cast<std::ptrdiff_t>(std::strlen(soughtText.Bytes()));

  // The scanned area: [first, limit), where no limit means "to the terminator".
  std::ptrdiff_t first = 0;
  std::optional<std::ptrdiff_t> limit;
  if (start && direction == Direction::Forward) {
    const std::ptrdiff_t k = *start < 1 ? 1 : *start;
    if (static_cast<std::ptrdiff_t>(strnlen(searchedText.Bytes(), k)) < k) return -1;
    first = k - 1;
  } else if (start) {
    if (*start <= 1) return -1;
    limit = static_cast<std::ptrdiff_t>(strnlen(searchedText.Bytes(), *start - 1));
  }
  const bool areaEmpty = limit ? *limit == 0 : searched[first] == 0;
  if (areaEmpty) return -1;
  if (m == 0) return 1;
  // Where every byte is a character of its own, the C library's search
  // finds the same matches, and much faster: each path of a drop's list is
  // found this way, by the line break after it.
  if (rule == CharRule::PlainBytes && !ignoreCase && !start) return PlainSearch(searchedText, soughtText, direction);

  std::int32_t result = -1;
  for (std::ptrdiff_t cursor = first;; ++cursor) {
    if (limit && *limit - cursor < m) break;
    const Compare compare = CompareAt(searched + cursor, sought, m, ignoreCase, rule);
    if (compare == Compare::OutOfBytes) break;
    if (compare == Compare::Match) {
      result = static_cast<std::int32_t>(cursor + 1);
      if (direction == Direction::Forward) return result;
    }
    // Over the rest of the character; a first byte right before the
    // terminator stands alone, and the next comparison meets the end.
    cursor += CharacterLength(reinterpret_cast<const char*>(searched + cursor), kLongestCharacter, rule) - 1;
  }
  return result;
}

}  // namespace

std::int32_t FindText(TextRef searched, TextRef sought, std::optional<std::int32_t> start,
                      bool ignoreCase, CharRule rule) {
  return Search(searched, sought, start, ignoreCase, rule, Direction::Forward);
}

std::int32_t FindTextReverse(TextRef searched, TextRef sought, std::optional<std::int32_t> start,
                             bool ignoreCase, CharRule rule) {
  return Search(searched, sought, start, ignoreCase, rule, Direction::Reverse);
}

}  // namespace batch
