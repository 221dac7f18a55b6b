// SPDX-License-Identifier: MIT
#include "shell/drop/WindowsPathCheck.h"

#include <string_view>

#include "text/PathRule.h"

namespace batch {
namespace {

bool IsSeparator(char c) { return c == kWindowsPaths.separator || c == kWindowsPaths.otherSeparator; }

bool IsAsciiLetter(char c) { return FoldAsciiCase(c) >= 'a' && FoldAsciiCase(c) <= 'z'; }

// The names of a path after its root, split at separators that are whole
// characters: under a double-byte code page 0x5C may be a second byte.
template <class Visit>
void ForEachName(std::string_view path, std::size_t from, Visit&& visit) {
  std::size_t start = from;
  for (std::size_t i = from; i < path.size();) {
    if (IsSeparator(path[i])) {
      visit(path.substr(start, i - start));
      start = i + 1;
    }
    i += CharacterLength(path.data() + i, path.size() - i, kWindowsPaths.characters);
  }
  visit(path.substr(start));
}

// Where the names after the root begin: past "C:\" or "\\server\share\";
// 0 for a path that is not full. `literal` is set for \\?\ and \\.\ paths,
// which Win32 takes as they are.
std::size_t RootLength(std::string_view path, bool& literal) {
  literal = path.size() >= 4 && path[0] == '\\' && path[1] == '\\' && (path[2] == '?' || path[2] == '.') &&
            path[3] == '\\';
  if (literal) return 4;
  if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) return 3;
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return 0;
  // \\server\share\: two names, each followed by a separator.
  std::size_t at = 2;
  for (int name = 0; name < 2; ++name) {
    const std::size_t start = at;
    while (at < path.size() && !IsSeparator(path[at])) ++at;
    if (at == start || at == path.size()) return 0;
    ++at;
  }
  return at;
}

bool IsDeviceName(std::string_view name) {
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
    if (EqualIgnoringAsciiCase(base, device, kWindowsPaths.characters)) return true;
  }
  if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
  const std::string_view prefix = base.substr(0, 3);
  return EqualIgnoringAsciiCase(prefix, "COM", kWindowsPaths.characters) ||
         EqualIgnoringAsciiCase(prefix, "LPT", kWindowsPaths.characters);
}

}  // namespace

const char* WindowsPathProblem(TextRef pathText) {
  const std::string_view path = pathText.View();
  if (path.find_first_of("\r\n") != std::string_view::npos) return kLineBreakInPath;
  bool literal = false;
  const std::size_t root = RootLength(path, literal);
  if (root == 0) return kNotAFullPath;
  if (literal) return nullptr;

  const char* problem = nullptr;
  std::string_view last;
  ForEachName(path, root, [&](std::string_view name) {
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) problem = kNameEndsInDotOrSpace;
    last = name;
  });
  if (problem == nullptr && IsDeviceName(last)) problem = kDeviceName;
  return problem;
}

}  // namespace batch
