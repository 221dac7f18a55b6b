// SPDX-License-Identifier: MIT
#pragma once
// Where the recently used suffixes outlive the window: one small file in the
// state folder, beside the undo records, which every window reads and
// writes whole. The platform keeps the file and knows its encoding;
// RecentSuffixes decides what goes in it.

#include <optional>
#include <string>
#include <string_view>

#include "text/Text.h"

namespace batch {

class RecentSuffixFile {
 public:
  virtual ~RecentSuffixFile() = default;
  // The file's bytes; nothing when there is no file or it cannot be read.
  virtual std::optional<std::string> Read() = 0;
  // Replaces the file whole, by a new file, readable by the user alone,
  // renamed into place; false when that cannot be done.
  virtual bool Write(std::string_view bytes) = 0;
  // A suffix as the file keeps it, in UTF-8, whatever this process's
  // encoding; and back, nothing for one this process cannot hold.
  virtual std::string Stored(TextRef suffix) { return std::string(suffix.View()); }
  virtual std::optional<Text> Recalled(std::string_view stored) { return Text::FromBytes(stored); }
};

}  // namespace batch
