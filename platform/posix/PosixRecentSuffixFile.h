// SPDX-License-Identifier: MIT
#pragma once
// The recent suffixes on Linux: a file of mode 0600 in the state folder,
// written whole to a new file that is then renamed over the old one, so a
// reader meets the old list or the new, never half of one.

#include <string>

#include "rename/RecentSuffixFile.h"

namespace batch {

class PosixRecentSuffixFile final : public RecentSuffixFile {
 public:
  // `folder`: the state folder, which the undo record of a batch makes
  // before its suffix is kept; empty where there is none.
  explicit PosixRecentSuffixFile(std::string folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read() override;
  bool Write(std::string_view bytes) override;

 private:
  std::string folder_;
};

}  // namespace batch
