// SPDX-License-Identifier: MIT
#include "rename/RecentSuffixes.h"

#include <algorithm>
#include <functional>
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

std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes(kFirstLine);
  for (const std::string& line : lines) bytes += line + '\n';
  return bytes;
}

// `entry` first, each once, at most kKept.
template <typename Entry, typename Same>
void PutFirst(std::vector<Entry>& list, Entry entry, Same same) {
  std::erase_if(list, [&](const Entry& kept) { return same(kept, entry); });
  list.insert(list.begin(), std::move(entry));
  if (list.size() > RecentSuffixes::kKept) list.resize(RecentSuffixes::kKept);
}

}  // namespace

std::vector<Text> RecentSuffixes::List() {
  if (!Shared()) {
    std::vector<Text> list;
    for (const Text& suffix : memory_) list.push_back(CopyText(suffix));
    return list;
  }
  return Recalled(StoredLines());
}

void RecentSuffixes::Add(TextRef suffix) {
  if (HoldsLineBreak(suffix.View())) return;
  if (!Shared()) {
    PutFirst(memory_, CopyText(suffix), [](const Text& a, const Text& b) { return a.View() == b.View(); });
    return;
  }
  // Built from the lines as stored, so that a suffix which this process's
  // code page cannot hold stays for the windows that can.
  std::vector<std::string> lines = StoredLines();
  PutFirst(lines, file_->Stored(suffix), std::equal_to<>());
  Keep(lines);
}

void RecentSuffixes::Clear() {
  if (Shared()) {
    Keep({});
  } else {
    memory_.clear();
  }
}

std::vector<std::string> RecentSuffixes::StoredLines() {
  const std::optional<std::string> bytes = file_->Read();
  return bytes && !bytes->empty() ? StoredList(*bytes).value_or(std::vector<std::string>{})
                                  : std::vector<std::string>{};
}

std::vector<Text> RecentSuffixes::Recalled(const std::vector<std::string>& lines) {
  std::vector<Text> list;
  for (const std::string& line : lines) {
    // One that this process's code page cannot hold is left to the others.
    if (std::optional<Text> recalled = file_->Recalled(line)) list.push_back(std::move(*recalled));
  }
  return list;
}

void RecentSuffixes::Keep(const std::vector<std::string>& lines) {
  if (file_->Write(FileBytes(lines))) return;
  inMemory_ = true;
  memory_ = Recalled(lines);
}

}  // namespace batch
