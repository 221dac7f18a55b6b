// SPDX-License-Identifier: MIT
#pragma once
// The renames of the last drop or paste, kept in memory only so that they
// can be taken back: for each path renamed, in list order, its old name, its
// new name and the entry that the new name held right after the move.
//
// A batch of a million paths must not cost much more than its list did: the
// old path is kept once, and the new name as how much of the old one it keeps
// and how many dots follow before the batch's one suffix. The walk's new
// names always have that shape (the stem is the old path cut after a dot, or
// the old path and a dot).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rename/FileSystem.h"
#include "text/Text.h"

namespace batch {

class UndoRecord {
 public:
  // One renamed path. The old name is the record's, valid while the record
  // is unchanged.
  struct Entry {
    TextRef oldName;
    Text newName;
    std::optional<EntryIdentity> identity;  // none: it could not be told
  };

  // A new batch with this suffix: whatever was recorded before is dropped.
  void Begin(TextRef suffix);
  // Records one rename of the batch. A new name of another shape than the
  // old one's stem, dots and the suffix is not recorded, and false returned.
  bool Add(TextRef oldName, TextRef newName, std::optional<EntryIdentity> identity);
  // The batch is complete: spare room is given back.
  void Finish();
  // Forgets the batch's renames; its suffix stays.
  void Clear();

  std::int64_t Count() const { return static_cast<std::int64_t>(entries_.size()); }
  bool Begun() const { return begun_; }
  TextRef Suffix() const { return suffix_; }
  Entry At(std::int64_t index) const;
  // Bytes held for the batch, spare room included.
  std::int64_t BytesHeld() const;

 private:
  // 40 bytes; the old name is bytes_ from `start` to the next entry's start,
  // ended by a zero byte.
  struct Stored {
    std::uint64_t start;
    std::uint32_t kept;  // bytes of the old name that begin the new one
    std::uint32_t dots;  // dots after them, before the suffix
    EntryIdentity identity;  // all zero: none
  };

  std::string bytes_;
  std::vector<Stored> entries_;
  Text suffix_;
  bool begun_ = false;
};

}  // namespace batch
