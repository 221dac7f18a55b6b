// SPDX-License-Identifier: MIT
#include "shell/process/StartArguments.h"

#include <algorithm>

namespace batch {
namespace {

// The value is the rest of the argument after this prefix. For example, "--suffix=.bak" gives
// ".bak", and "--suffix=" gives an empty suffix.
constexpr std::string_view kSuffixOption = "--suffix=";

const HostOption* FindHostOption(std::string_view argument, std::span<const HostOption> hostOptions) {
  const auto found = std::find_if(hostOptions.begin(), hostOptions.end(),
                                  [argument](const HostOption& option) { return option.name == argument; });
  // The name must match the whole argument; "-platform=x" does not match "-platform".
  return found != hostOptions.end() ? &*found : nullptr;
}

}  // namespace

StartArguments ParseStartArguments(std::span<const std::string> arguments, std::span<const HostOption> hostOptions) {
  StartArguments start;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Anything shorter than two characters or not starting with '-' is a path, so "-" and "" count
    // as paths.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      start.paths.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "--version") {
      // Arguments after this are not looked at. An unknown option before it answers first.
      start.answer = argument == "--help" ? StartAnswer::Help : StartAnswer::Version;
      return start;
    } else if (argument.starts_with(kSuffixOption)) {
      // A later --suffix= replaces an earlier one.
      start.suffix = argument.substr(kSuffixOption.size());
    } else if (const HostOption* host = FindHostOption(argument, hostOptions)) {
      start.hostArguments.push_back(argument);
      // A value-taking host option given last keeps only its name. Its value is consumed even when
      // it starts with '-'.
      if (host->takesValue && i + 1 < arguments.size()) start.hostArguments.push_back(arguments[++i]);
    } else {
      start.answer = StartAnswer::UnknownOption;
      start.unknownOption = argument;
      return start;
    }
  }
  return start;
}

void RefuseUnusableSuffix(StartArguments& start, const HeldSuffix& held, PathRule paths, std::int32_t maxBytes) {
  // Only a start that would open the window and carries a suffix is checked.
  if (start.answer != StartAnswer::OpenWindow || !start.suffix) return;
  // The checks run in this order: unrepresentable characters, then separators, then length. The
  // first that applies is the reason. For example, with maxBytes 16, a held 17-byte suffix with no
  // separator is TooLong.
  if (!held.exact) {
    start.refusal = SuffixRefusal::NotHeld;
  } else if (NamesAPath(held.bytes.c_str(), paths)) {  // a colon too, on Windows
    start.refusal = SuffixRefusal::Separator;
  } else if (held.bytes.size() > static_cast<std::size_t>(maxBytes)) {
    start.refusal = SuffixRefusal::TooLong;
  } else {
    return;
  }
  start.answer = StartAnswer::RefusedSuffix;
}

std::string SuffixRefusalText(SuffixRefusal refusal, std::int32_t maxBytes) {
  switch (refusal) {
    // With maxBytes 16, this produces the text that the header gives as its example.
    case SuffixRefusal::TooLong: return "超过 " + std::to_string(maxBytes) + " 个字节";
    case SuffixRefusal::Separator: return "含有路径分隔符";
    case SuffixRefusal::NotHeld: return "含有系统编码无法表示的字符";
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

std::optional<Text> PosixStartPath(std::string_view path, std::string_view startFolder) {
  if (path.empty()) return std::nullopt;
  std::string full;
  // A relative path is joined to the start folder with exactly one '/'. An empty startFolder
  // yields "/" plus the path.
  if (path.front() != '/') {
    full.assign(startFolder);
    if (full.empty() || full.back() != '/') full.push_back('/');
  }
  full.append(path);
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return Text::FromBytes(full);
}

DroppedFiles PosixStartFiles(std::span<const std::string> paths, std::string_view startFolder) {
  DroppedFiles files;
  for (const std::string& path : paths) {
    if (std::optional<Text> full = PosixStartPath(path, startFolder)) {
      files.paths.push_back(std::move(*full));
    } else {
      // The index is the count of paths accepted so far, which is where the left-out item stood
      // among the kept ones. For example, with arguments "a", "" and "b", the empty one is
      // recorded with index 1.
      files.leftOut.emplace_back(CodedText{Text::FromBytes(path), TextCoding::System}, Text::FromBytes(kEmptyPath),
                                 static_cast<std::int32_t>(files.paths.size()));
    }
  }
  return files;
}

}  // namespace batch
