// SPDX-License-Identifier: MIT
#pragma once
// Where the records of batches outlive the window: a folder of the user's
// own, one file a batch. A running window holds a lock on each record it
// wrote, so a record that nobody holds belongs to a window that has ended.
// The platform keeps the folder; UndoHistory decides what goes in it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rename/RecordSpace.h"

namespace batch {

class UndoFolder {
 public:
  struct Listed {
    std::string name;     // ends in kRecordEnding
    std::uint64_t bytes;  // on disk
  };
  static constexpr const char* kRecordEnding = ".undo";

  virtual ~UndoFolder() = default;
  // The records in the folder, in no order; empty where it cannot be read.
  virtual std::vector<Listed> List() = 0;
  // A new record file of that name, which only its owner can read, mapped
  // and held by this process; null when it cannot be made.
  virtual std::unique_ptr<RecordSpace> Create(const std::string& name) = 0;
  // A record that no running process holds, mapped and now held by this
  // one; null when another holds it, or it is gone or unreadable.
  virtual std::unique_ptr<RecordSpace> Claim(const std::string& name) = 0;
  // Tells this process's records from every other's.
  virtual std::uint32_t ProcessNumber() = 0;
  // Nanoseconds of the wall clock, which orders the records of all windows.
  virtual std::uint64_t Now() = 0;
};

}  // namespace batch
