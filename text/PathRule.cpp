// SPDX-License-Identifier: MIT
#include "text/PathRule.h"

#include <string_view>

namespace batch {

// '/' separates everywhere, and on Windows a colon names a drive or a data
// stream; neither byte is ever part of a two-byte character. A backslash
// separates too, unless it is the second byte of a character, by the code
// page's own characters.
bool NamesAPath(TextRef suffix, PathRule paths) {
  const std::string_view bytes = suffix.View();
  if (bytes.find('/') != std::string_view::npos) return true;
  if (paths.separator != '\\') return false;
  if (bytes.find(':') != std::string_view::npos) return true;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\\') return true;
    i += CharacterLength(bytes.data() + i, bytes.size() - i, paths.characters);
  }
  return false;
}

}  // namespace batch
