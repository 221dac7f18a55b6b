// SPDX-License-Identifier: MIT
#pragma once
// The changes in one folder as they happen, from inotify: each entry that
// appears in it ("+name", made or moved in) or leaves it ("-name"), in order.
// A test follows a drop through it step by step, also into a move that is
// half done.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Wait.h"

namespace batch::testing {

class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // The next change; nothing when none came within `timeout`. Returns as
  // soon as the change is made, so that a test can act at that moment.
  std::optional<std::string> Next(std::chrono::milliseconds timeout = kPatience);
  // The changes made so far that Next has not given yet.
  std::vector<std::string> Pending();

 private:
  bool ReadAvailable();

  int inotify_;
  std::vector<std::string> pending_;
};

}  // namespace batch::testing
