// SPDX-License-Identifier: MIT
#include "rename/RecentSuffixes.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace batch {
namespace {

// The file: this first line, then one suffix a line, newest first, each
// line ended by LF; an empty line is the empty suffix.
constexpr std::string_view kFirstLine = "batch-suffix recent suffixes 1\n";
// Far more than the box's 16 bytes take in UTF-8: a longer line was never
// written here.
constexpr std::size_t kLongestStored = 64;

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The stored suffixes, or nothing when the bytes are not a list this
// program wrote.
std::optional<std::vector<std::string>> StoredList(std::string_view bytes) {
  if (bytes.substr(0, kFirstLine.size()) != kFirstLine || bytes.back() != '\n') return std::nullopt;
  std::vector<std::string> stored;
  for (std::size_t at = kFirstLine.size(); at < bytes.size();) {
    const std::size_t end = bytes.find('\n', at);
    const std::string_view line = bytes.substr(at, end - at);
    const bool seen = std::find(stored.begin(), stored.end(), line) != stored.end();
    if (seen || line.size() > kLongestStored || line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos ||
        stored.size() == RecentSuffixes::kKept) {
      return std::nullopt;
    }
    stored.emplace_back(line);
    at = end + 1;
  }
  return stored;
}

std::string FileBytes(RecentSuffixFile& file, const std::vector<Text>& list) {
  std::string bytes(kFirstLine);
  for (const Text& suffix : list) bytes += file.Stored(suffix) + '\n';
  return bytes;
}

}  // namespace

std::vector<Text> RecentSuffixes::List() {
  std::vector<Text> list;
  if (!Shared()) {
    for (const Text& suffix : memory_) list.push_back(CopyText(suffix));
    return list;
  }
  const std::optional<std::string> bytes = file_->Read();
  const auto stored = bytes && !bytes->empty() ? StoredList(*bytes) : std::nullopt;
  if (!stored) return list;
  for (const std::string& suffix : *stored) {
    // One that this process's code page cannot hold is left to the others.
    if (std::optional<Text> recalled = file_->Recalled(suffix)) list.push_back(std::move(*recalled));
  }
  return list;
}

void RecentSuffixes::Add(TextRef suffix) {
  if (HoldsLineBreak(suffix.View())) return;
  std::vector<Text> list = List();
  std::erase_if(list, [&](const Text& kept) { return kept.View() == suffix.View(); });
  list.insert(list.begin(), CopyText(suffix));
  if (list.size() > kKept) list.resize(kKept);
  Keep(std::move(list));
}

void RecentSuffixes::Clear() { Keep({}); }

void RecentSuffixes::Keep(std::vector<Text> list) {
  if (Shared() && file_->Write(FileBytes(*file_, list))) return;
  inMemory_ = true;
  memory_ = std::move(list);
}

}  // namespace batch
