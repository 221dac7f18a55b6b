// SPDX-License-Identifier: MIT
#include "text/Text.h"

#include <algorithm>
#include <vector>

namespace batch {

namespace detail {
const LeadByteTable* installedLeadBytes = nullptr;
bool codePageIsUtf8 = false;
}  // namespace detail

const LeadByteTable* InstallLeadBytes(const LeadByteTable* table) noexcept {
  return std::exchange(detail::installedLeadBytes, table);
}

bool InstallUtf8CodePage(bool utf8) noexcept { return std::exchange(detail::codePageIsUtf8, utf8); }

Text Text::FromBytes(std::string_view bytes) {
  const std::size_t end = std::min(bytes.find('\0'), bytes.size());
  return Build(ClaimTextLength(static_cast<std::int64_t>(end)),
               [&](char* out) { std::memcpy(out, bytes.data(), end); });
}

std::int32_t TextLength(TextRef text) {
  return static_cast<std::int32_t>(std::strlen(text.Bytes()));
}

Text TextLeft(TextRef text, std::int32_t count) {
  // Only the first `count` bytes are looked at: cutting the front off a long
  // text must not cost a scan of the whole of it.
  const auto n = static_cast<std::int32_t>(strnlen(text.Bytes(), static_cast<std::size_t>(std::max(count, 0))));
  return Text::Build(n, [&](char* out) { std::memcpy(out, text.Bytes(), n); });
}

Text TextRight(TextRef text, std::int32_t count) {
  const std::int32_t length = TextLength(text);
  const std::int32_t n = std::min(std::max(count, 0), length);
  return Text::Build(n, [&](char* out) { std::memcpy(out, text.Bytes() + (length - n), n); });
}

Text ConcatText(std::initializer_list<TextRef> parts) {
  std::vector<std::string_view> measured;
  measured.reserve(parts.size());
  for (TextRef part : parts) measured.push_back(part.View());
  return JoinBytes(measured);
}

Text JoinBytes(std::span<const std::string_view> parts) {
  std::int64_t total = 0;
  for (std::string_view part : parts) total += static_cast<std::int64_t>(part.size());
  return Text::Build(ClaimTextLength(total), [&](char* out) {
    for (std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
  });
}

Text CopyText(TextRef text) {
  // Null and empty are one value: nothing to copy, no storage taken.
  if (text.IsEmpty()) return Text();
  return Text::FromBytes(text.View());
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b, CharRule rule) {
  if (a.size() != b.size()) return false;
  if (rule == CharRule::PlainBytes) {
    // Every byte stands alone: compared from the end, where a path and its
    // new name differ, in their suffixes.
    for (std::size_t i = a.size(); i-- > 0;) {
      if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
    }
    return true;
  }
  for (std::size_t i = 0; i < a.size();) {
    const auto length = static_cast<std::size_t>(CharacterLength(a.data() + i, a.size() - i, rule));
    // A letter stands alone; the bytes of a longer character must be the same bytes.
    const bool same = length == 1 ? FoldAsciiCase(a[i]) == FoldAsciiCase(b[i])
                                  : a.substr(i, length) == b.substr(i, length);
    if (!same) return false;
    i += length;
  }
  return true;
}

}  // namespace batch
