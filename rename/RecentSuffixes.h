// SPDX-License-Identifier: MIT
#pragma once
// The suffixes of the latest batches that renamed something, newest first,
// each once, at most kKept of them. Every window shares them through the
// file and reads it afresh each time, so a batch in one window is at hand
// in the next. A damaged file is an empty list; once the file cannot be
// written, the window keeps its list in memory until it closes.

#include <cstddef>
#include <string>
#include <vector>

#include "rename/RecentSuffixFile.h"
#include "text/Text.h"

namespace batch {

class RecentSuffixes {
 public:
  static constexpr std::size_t kKept = 10;

  // `file`: none, the list lives in memory only.
  explicit RecentSuffixes(RecentSuffixFile* file = nullptr) : file_(file) {}

  std::vector<Text> List();
  // A batch with this suffix renamed at least one path. A suffix that holds
  // a line break, which no box can show, is not kept.
  void Add(TextRef suffix);
  void Clear();

 private:
  bool Shared() const { return file_ != nullptr && !inMemory_; }
  // The file's lines as stored; none when it is missing or damaged.
  std::vector<std::string> StoredLines();
  std::vector<Text> Recalled(const std::vector<std::string>& lines);
  // Writes the lines whole; where that fails, this window goes on in memory.
  void Keep(const std::vector<std::string>& lines);

  RecentSuffixFile* file_;
  std::vector<Text> memory_;  // once the file could not be written
  bool inMemory_ = false;
};

}  // namespace batch
