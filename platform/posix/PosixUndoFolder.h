// SPDX-License-Identifier: MIT
#pragma once
// The undo records on Linux: files of mode 0600 in a folder of mode 0700,
// mapped shared, so that what is written lives in the page cache whatever
// becomes of the process. A running window holds flock on each of its own.

#include <string>

#include "rename/UndoFolder.h"

namespace batch {

// $XDG_STATE_HOME/batch-suffix, or ~/.local/state/batch-suffix where that is
// not set or not an absolute path; empty when neither can be told.
std::string PosixUndoFolderPath();

class PosixUndoFolder final : public UndoFolder {
 public:
  // The folder is made, with its parents, when the first record is.
  explicit PosixUndoFolder(std::string path) : path_(std::move(path)) {}

  std::unique_ptr<Lock> LockFolder() override;
  std::vector<Listed> List() override;
  std::unique_ptr<RecordSpace> Create(const std::string& name) override;
  Opened Claim(const std::string& name) override;
  Opened Look(const std::string& name) override;
  std::uint32_t ProcessNumber() override;
  std::uint64_t Now() override;

 private:
  bool MakeFolder();

  std::string path_;
};

}  // namespace batch
