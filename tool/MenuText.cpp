// SPDX-License-Identifier: MIT
#include "tool/MenuText.h"

namespace batch {

std::string MenuSafe(std::string_view text) {
  std::string safe;
  // Each '&' becomes "&&" and every other byte is kept, so "A&B" gives "A&&B".
  for (const char c : text) safe += c == '&' ? std::string("&&") : std::string(1, c);
  return safe;
}

}  // namespace batch
