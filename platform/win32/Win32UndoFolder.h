// SPDX-License-Identifier: MIT
#pragma once
// The undo records on Windows: files in a folder of the tool's own under
// %LOCALAPPDATA%, whose access list lets only its user in, each mapped
// into memory so that what is written lives in the system's cache whatever
// becomes of the process. A running window holds a lock on a byte far past
// the end of each of its own.

#include <string>

#include "rename/UndoFolder.h"

namespace batch {

// %LOCALAPPDATA%\batch-suffix; empty when the folder of the user's local
// application data cannot be told.
std::wstring Win32UndoFolderPath();

class Win32UndoFolder final : public UndoFolder {
 public:
  // The folder is made when the first record is.
  explicit Win32UndoFolder(std::wstring path) : path_(std::move(path)) {}

  std::unique_ptr<Lock> LockFolder() override;
  std::vector<Listed> List() override;
  std::unique_ptr<RecordSpace> Create(const std::string& name) override;
  Opened Claim(const std::string& name) override;
  Opened Look(const std::string& name) override;
  std::uint32_t ProcessNumber() override;
  std::uint64_t Now() override;

 private:
  bool MakeFolder();
  std::wstring PathOf(const std::string& name) const;

  std::wstring path_;
};

}  // namespace batch
