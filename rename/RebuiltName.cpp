// SPDX-License-Identifier: MIT
#include "rename/RebuiltName.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/PathRule.h"

namespace batch {

bool StaysInItsFolder(const char* oldName, const std::string& newName) {
  const PathRule rule = oldName[0] == '/' ? kPosixPaths : kWindowsPaths;
  if (std::strlen(newName.c_str()) != newName.size()) return false;  // a zero byte inside
  const std::int32_t last = LastSeparator(oldName, rule);
  if (LastSeparator(newName.c_str(), rule) != last) return false;
  // The folder's bytes, up to and including its separator.
  const auto folder = static_cast<std::size_t>(std::max(last, 0));
  if (newName.compare(0, folder, oldName, folder) != 0) return false;
  const std::string lastName = newName.substr(folder);
  if (NamesAPath(lastName.c_str(), rule)) return false;
  if (rule.dropsTrailingDotsAndSpaces) return lastName.find_first_not_of(". ") != std::string::npos;
  return !lastName.empty() && lastName != "." && lastName != "..";
}

}  // namespace batch
