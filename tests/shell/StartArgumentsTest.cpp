// SPDX-License-Identifier: MIT
// The command line as the program reads it on every platform, and the
// paths as a Linux start makes them full.

#include "shell/process/StartArguments.h"

#include <gtest/gtest.h>

namespace batch {
namespace {

using Strings = std::vector<std::string>;

TEST(StartArguments, OptionsPathsAndTheEndOfOptions) {
  // The host option -platform takes the next argument as its value, so "xcb" goes to the host with
  // it. The option -reverse stands alone.
  constexpr HostOption kHost[] = {{"-platform", true}, {"-reverse"}};
  const struct {
    const char* what;
    Strings arguments;
    StartAnswer answer;
    std::optional<std::string> suffix;
    Strings paths, host;
    // The unknown option defaults to empty, so only the two unknown-option cases need to give it.
    std::string unknown = {};
  } cases[] = {
      {"nothing", {}, StartAnswer::OpenWindow, {}, {}, {}},
      {"paths wait", {"a.txt", "/b c"}, StartAnswer::OpenWindow, {}, {"a.txt", "/b c"}, {}},
      {"a suffix, the last counts", {"--suffix=jpg", "a", "--suffix=png"}, StartAnswer::OpenWindow, "png", {"a"}, {}},
      {"an empty suffix", {"--suffix=", "a"}, StartAnswer::OpenWindow, "", {"a"}, {}},
      {"-- ends the options", {"--", "-x.txt", "--help", "--suffix=png"}, StartAnswer::OpenWindow, {},
       {"-x.txt", "--help", "--suffix=png"}, {}},
      {"a lone dash is a path", {"-"}, StartAnswer::OpenWindow, {}, {"-"}, {}},
      {"the host's options go to the host", {"-platform", "xcb", "a", "-reverse"}, StartAnswer::OpenWindow, {},
       {"a"}, {"-platform", "xcb", "-reverse"}},
      {"help wins over what follows", {"a", "--help", "-x"}, StartAnswer::Help, {}, {"a"}, {}},
      {"version", {"--version"}, StartAnswer::Version, {}, {}, {}},
      {"an unknown option", {"a", "-x", "--help"}, StartAnswer::UnknownOption, {}, {"a"}, {}, "-x"},
      {"--suffix without =", {"--suffix", "png"}, StartAnswer::UnknownOption, {}, {}, {}, "--suffix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reading stops at the first help request, version request or unknown option. That is why "-x"
    // after "--help" goes unreported, while "-x" before it wins. It is also why "png" after a bare
    // "--suffix" is not taken as a path.
    const StartArguments start = ParseStartArguments(c.arguments, kHost);
    EXPECT_EQ(start.answer, c.answer);
    EXPECT_EQ(start.suffix, c.suffix);
    EXPECT_EQ(start.paths, c.paths);
    EXPECT_EQ(start.hostArguments, c.host);
    EXPECT_EQ(start.unknownOption, c.unknown);
  }
}

// A suffix that would rename to anything but what was asked is refused:
// measured in the platform's bytes, with its separators.
TEST(StartArguments, ASuffixThatCannotBeHonouredIsRefused) {
  // Each copy of zhong is three bytes in UTF-8. Five copies make 15 bytes, within the limit of 16,
  // and six make 18, over it.
  const std::optional<SuffixRefusal> none;
  // In UTF-8 whatever the compiler's own coding of literals.
  const std::string zhong = "\xe4\xb8\xad", cjk5 = zhong + zhong + zhong + zhong + zhong;
  const struct {
    const char* what;
    std::string given;
    // The held form is what the platform will store. The limit is measured on it, not on the given
    // text: eight CJK characters are 24 bytes as given but 16 as held, so they pass.
    HeldSuffix held;
    PathRule paths;
    std::optional<SuffixRefusal> refusal;
  } cases[] = {
      {"16 bytes", "abcdefghijklmnop", {"abcdefghijklmnop"}, kPosixPaths, none},
      {"17 bytes", "abcdefghijklmnopq", {"abcdefghijklmnopq"}, kPosixPaths, SuffixRefusal::TooLong},
      {"five CJK in UTF-8, 15 bytes", cjk5, {cjk5}, kPosixPaths, none},
      {"six CJK in UTF-8, 18 bytes", cjk5 + zhong, {cjk5 + zhong}, kPosixPaths, SuffixRefusal::TooLong},
      {"eight CJK in a two-byte code page", cjk5 + cjk5, {std::string(16, '\xd6')}, kWindowsPaths, none},
      {"the empty suffix", "", {""}, kPosixPaths, none},
      {"a slash on Linux", "a/b", {"a/b"}, kPosixPaths, SuffixRefusal::Separator},
      {"a backslash on Linux is a name's byte", "a\\b", {"a\\b"}, kPosixPaths, none},
      {"a backslash on Windows", "a\\b", {"a\\b"}, kWindowsPaths, SuffixRefusal::Separator},
      {"a slash on Windows", "a/b", {"a/b"}, kWindowsPaths, SuffixRefusal::Separator},
      {"a colon on Windows, which names a stream", "a:b", {"a:b"}, kWindowsPaths, SuffixRefusal::Separator},
      {"a colon on Linux is a name's byte", "a:b", {"a:b"}, kPosixPaths, none},
      // 0x5C as a second byte in the code page is no separator.
      {"a trail byte like a backslash", "\xe8\xa1\xa8", {"\x95\x5c"}, kWindowsPaths, none},
      {"a character the encoding lacks", "\xf0\x9f\x98\x80", {"?", false}, kWindowsPaths, SuffixRefusal::NotHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the suffix and one path are set. The answer starts at its default, which is expected to
    // stay OpenWindow when nothing is refused.
    StartArguments start{.suffix = c.given, .paths = {"a.txt"}};
    // The last argument, 16, is the byte limit that the held suffix is measured against.
    RefuseUnusableSuffix(start, c.held, c.paths, 16);
    EXPECT_EQ(start.answer, c.refusal ? StartAnswer::RefusedSuffix : StartAnswer::OpenWindow);
    if (c.refusal) {
      EXPECT_EQ(start.refusal, *c.refusal);
    }
  }
  // A 17-byte suffix would be refused, but an answer already given is left as it is.
  StartArguments help{.answer = StartAnswer::Help, .suffix = "abcdefghijklmnopq"};
  RefuseUnusableSuffix(help, {*help.suffix}, kPosixPaths, 16);
  EXPECT_EQ(help.answer, StartAnswer::Help);  // the first answer stands
  // The refusal text carries the same limit it was given.
  EXPECT_EQ(SuffixRefusalText(SuffixRefusal::TooLong, 16), "超过 16 个字节");
}

TEST(StartArguments, PosixPathsBecomeFullFromTheStartFolder) {
  // Relative paths are joined to the start folder, and ".." is kept without being resolved.
  // Trailing slashes are dropped, but "/" stays whole. The empty argument is left out.
  const Strings paths = {"a b.txt", "/abs/c", "../d/", "sub//", "/", ""};
  const DroppedFiles files = PosixStartFiles(paths, "/home/u");
  std::vector<std::string> full;
  for (const Text& path : files.paths) full.emplace_back(path.View());
  EXPECT_EQ(full, (Strings{"/home/u/a b.txt", "/abs/c", "/home/u/../d", "/home/u/sub", "/"}));
  // An empty argument would name the start folder itself.
  ASSERT_EQ(files.leftOut.size(), 1u);
  EXPECT_EQ(files.leftOut[0].reason.View(), kEmptyPath);
  // The empty argument's position, 5, counts the five paths kept before it.
  EXPECT_EQ(files.leftOut[0].position, 5);
  // With the root as start folder, the join yields "/x", without a doubled slash.
  EXPECT_EQ(PosixStartPath("x", "/")->View(), "/x");
}

}  // namespace
}  // namespace batch
