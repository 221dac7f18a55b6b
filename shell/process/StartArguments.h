// SPDX-License-Identifier: MIT
#pragma once
// The program's command line, the same on every platform:
//   batch-suffix [--suffix=SUFFIX] [--] [PATH...]
// A file manager starts the program this way when files are dropped onto
// its icon or sent to it. The platform hands the arguments over as text and
// turns the paths into full ones; what they mean is decided here.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/DroppedFiles.h"
#include "text/PathRule.h"
#include "text/Text.h"

namespace batch {

// An option of the toolkit the program runs on, which it takes for itself
// (Qt's -platform, for instance); `takesValue`: the next argument goes with it.
struct HostOption {
  std::string_view name;
  bool takesValue = false;
};

enum class StartAnswer { OpenWindow, Help, Version, UnknownOption, RefusedSuffix };

// Why a --suffix cannot be used as it was given.
enum class SuffixRefusal {
  TooLong,      // more bytes than the suffix box holds
  Separator,    // the new names would be paths elsewhere
  NotHeld,      // a character that the platform's encoding cannot hold
};

struct StartArguments {
  StartAnswer answer = StartAnswer::OpenWindow;
  std::string unknownOption{};          // the first argument not understood
  SuffixRefusal refusal{};              // for RefusedSuffix
  std::optional<std::string> suffix{};  // --suffix=SUFFIX; the last one counts
  std::vector<std::string> paths{};     // as given, in order
  std::vector<std::string> hostArguments{};  // the toolkit's options, with their values
};

// `arguments`: the command line without the program's own name. --help and
// --version answer at once; so does the first option that is neither these,
// nor --suffix=, nor a host option. After "--" every argument is a path, and
// so is "-" anywhere.
StartArguments ParseStartArguments(std::span<const std::string> arguments,
                                   std::span<const HostOption> hostOptions = {});

// The suffix as the platform holds it: its bytes in the encoding of names
// (UTF-8 on Linux, the ANSI code page on Windows), and whether that
// encoding holds every character of it exactly. (StartArguments::suffix is
// the suffix as given: bytes on Linux, UTF-8 on Windows.)
struct HeldSuffix {
  std::string bytes;
  bool exact = true;
};

// A suffix that would rename to something other than what was asked is
// refused before any window opens: cut to the box's `maxBytes`, a look-alike
// for a character, or names in another folder. Sets the answer
// RefusedSuffix and the reason; leaves a usable suffix alone.
void RefuseUnusableSuffix(StartArguments& start, const HeldSuffix& held, PathRule paths, std::int32_t maxBytes);

// The reason, in the program's own words ("超过 16 个字节").
std::string SuffixRefusalText(SuffixRefusal refusal, std::int32_t maxBytes);

// What the program is asked to do with its window: rename the paths at once
// with this suffix, or let them wait for the user.
struct StartRequest {
  std::optional<std::string> suffix{};  // in the platform's encoding, as typed
  DroppedFiles files{};
};

inline constexpr const char* kEmptyPath = "路径为空";

// A path as the program may rename it, on a system whose paths begin at "/":
// a relative one taken against `startFolder`, separators at its end dropped
// (a shell completes a folder's name with one). An empty argument is no path.
std::optional<Text> PosixStartPath(std::string_view path, std::string_view startFolder);

// The paths of the command line, each full, or left out with its reason.
DroppedFiles PosixStartFiles(std::span<const std::string> paths, std::string_view startFolder);

}  // namespace batch
