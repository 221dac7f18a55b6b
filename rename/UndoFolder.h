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
  // A record opened, or why not.
  struct Opened {
    std::unique_ptr<RecordSpace> space;  // null: not opened
    bool held = false;                   // a running window holds it
  };
  // The folder's own lock, held while it lives. Every window makes, looks
  // at and claims records only under it, so that none ever sees a record
  // that another is still making. It keeps the last number given to a
  // record, which only grows.
  class Lock {
   public:
    virtual ~Lock() = default;
    virtual std::uint64_t LastNumber() = 0;
    virtual void SetLastNumber(std::uint64_t number) = 0;
  };
  static constexpr const char* kRecordEnding = ".undo";

  virtual ~UndoFolder() = default;
  // The folder's lock, waited for; null when the folder cannot be made or
  // its lock cannot be had.
  virtual std::unique_ptr<Lock> LockFolder() = 0;
  // The records in the folder, in no order; empty where it cannot be read.
  virtual std::vector<Listed> List() = 0;
  // A new record file of that name, which only its owner can read, mapped
  // and held by this process; null when it cannot be made.
  virtual std::unique_ptr<RecordSpace> Create(const std::string& name) = 0;
  // A record that no running process holds, mapped and now held by this
  // one.
  virtual Opened Claim(const std::string& name) = 0;
  // What a record that no running process holds says now, as a copy of
  // its own that nothing written to it reaches and that holds nothing.
  virtual Opened Look(const std::string& name) = 0;
  // Tells this process's records from every other's.
  virtual std::uint32_t ProcessNumber() = 0;
  // Nanoseconds since 1970 by the wall clock: when a batch was made, as
  // the user is told it.
  virtual std::uint64_t Now() = 0;
};

}  // namespace batch
