// SPDX-License-Identifier: MIT
#pragma once
// The bytes that one batch's undo record is written into: the heap, or a
// file mapped into memory, whose pages belong to the system and so outlive
// the process that wrote them. Either way an entry is written by plain
// stores, with no call into the system per entry.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace batch {

class RecordSpace {
 public:
  virtual ~RecordSpace() = default;
  // The room so far, aligned for 8-byte numbers; it moves when it grows.
  virtual char* Data() = 0;
  virtual std::size_t Size() const = 0;
  // Room for at least `bytes` in all, what is there kept and the rest zero;
  // false when there is no more room to be had.
  virtual bool Grow(std::size_t bytes) = 0;
  // Only the first `used` bytes are wanted any more.
  virtual void Trim(std::size_t used) = 0;
  // The record is spent: a file of it is deleted.
  virtual void Discard() {}
  // True when the record ends with the process.
  virtual bool InMemory() const { return true; }
};

// Room on the heap.
class MemorySpace final : public RecordSpace {
 public:
  char* Data() override { return reinterpret_cast<char*>(words_.get()); }
  std::size_t Size() const override { return words_count_ * sizeof(std::uint64_t); }
  bool Grow(std::size_t bytes) override;
  void Trim(std::size_t used) override;

 private:
  void Resize(std::size_t words);

  std::unique_ptr<std::uint64_t[]> words_;
  std::size_t words_count_ = 0;
};

}  // namespace batch
