// SPDX-License-Identifier: MIT
#pragma once
// The recent suffixes on Windows: a file of the state folder that only its
// owner can open, written whole to a new file that then replaces the old
// one, so a reader meets the old list or the new, never half of one. The
// file keeps the suffixes in UTF-8, which every code page reads back.

#include <string>

#include "rename/RecentSuffixFile.h"

namespace batch {

class Win32RecentSuffixFile final : public RecentSuffixFile {
 public:
  // `folder`: the state folder, which the undo record of a batch makes
  // before its suffix is kept; empty where there is none.
  explicit Win32RecentSuffixFile(std::wstring folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read() override;
  bool Write(std::string_view bytes) override;
  std::string Stored(TextRef suffix) override;
  std::optional<Text> Recalled(std::string_view stored) override;

 private:
  std::wstring folder_;
};

}  // namespace batch
