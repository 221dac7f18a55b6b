// SPDX-License-Identifier: MIT
#pragma once
// How a platform writes its paths: the separator, how the path bytes form
// characters, whether names that differ only in ASCII letter case are one
// name, and whether the system drops a name's trailing dots and spaces.

#include "text/Text.h"

namespace batch {

struct PathRule {
  char separator;
  char otherSeparator;  // the same as `separator` where there is only one
  CharRule characters;
  bool namesIgnoreAsciiCase;
  bool dropsTrailingDotsAndSpaces;  // Win32: "a." and "a. " name "a"
};

// Windows: backslash, and slash, which Windows takes as a separator too; the
// lead bytes of the system's code page; case-blind names, without their
// trailing dots and spaces.
inline constexpr PathRule kWindowsPaths{'\\', '/', CharRule::CodePageLeadBytes, true, true};
// Linux: slash, and '.' or '/' never occur inside a character; "a." and "a"
// are two names.
inline constexpr PathRule kPosixPaths{'/', '/', CharRule::PlainBytes, false, false};

// The position of the path's last separator, of either kind, or -1.
std::int32_t LastSeparator(TextRef path, PathRule rule);

// True when the suffix holds a separator, or on Windows a colon: it would
// name another path, not end a name.
bool NamesAPath(TextRef suffix, PathRule rule);

// The path up to and including the dot that starts its suffix; with no dot
// in the last name, the whole path followed by a dot. Never empty.
Text SuffixStem(TextRef path, PathRule rule);

// The stem followed by `suffix`: the path's new name, built at once.
Text SuffixedPath(TextRef path, std::string_view suffix, PathRule rule);

}  // namespace batch
