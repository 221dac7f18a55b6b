// SPDX-License-Identifier: MIT
#include "rename/UndoHistory.h"

#include <algorithm>
#include <cstdio>

namespace batch {
namespace {

// Newest last: the names begin with their time, in fixed-width hex.
std::vector<UndoFolder::Listed> OldestFirst(UndoFolder& folder) {
  std::vector<UndoFolder::Listed> listed = folder.List();
  std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return listed;
}

}  // namespace

UndoRecord& UndoHistory::Begin() {
  MakeRoom();
  if (folder_ != nullptr) {
    std::string name = NewName();
    if (auto space = folder_->Create(name)) {
      return own_.emplace_back(Own{UndoRecord(std::move(space)), std::move(name)}).record;
    }
  }
  return own_.emplace_back().record;
}

void UndoHistory::Finish() {
  if (own_.empty()) return;
  Own& batch = own_.back();
  if (batch.record.Count() == 0) {
    // A batch that renamed nothing leaves the earlier ones as they were.
    batch.record.Discard();
    own_.pop_back();
  } else if (batch.record.InMemory()) {
    memoryNoteShown_ = true;
  }
}

UndoRecord* UndoHistory::Next() {
  if (!own_.empty()) return &own_.back().record;
  if (claimed_) return &*claimed_;
  if (folder_ == nullptr) return nullptr;
  std::vector<UndoFolder::Listed> listed = OldestFirst(*folder_);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    std::unique_ptr<RecordSpace> space = folder_->Claim(it->name);
    if (space == nullptr) continue;  // a running window's, or gone
    std::optional<UndoRecord> record = UndoRecord::Read(space);
    if (record && record->Count() > 0) {
      claimed_ = std::move(record);
      return &*claimed_;
    }
    // Nothing to take back in it: it goes.
    if (record) {
      record->Discard();
    } else {
      space->Discard();
    }
  }
  return nullptr;
}

void UndoHistory::Done() {
  if (claimed_ && own_.empty()) {
    if (claimed_->Count() == 0) {
      claimed_->Discard();
      claimed_.reset();
    }
  } else if (!own_.empty() && own_.back().record.Count() == 0) {
    own_.back().record.Discard();
    own_.pop_back();
  }
}

// Room for one more batch: the oldest records go, this window's own or
// those of windows that have ended, until the new one fits the bound.
void UndoHistory::MakeRoom() {
  while (own_.size() >= kBatchesKept) {
    own_.front().record.Discard();
    own_.erase(own_.begin());
  }
  if (folder_ == nullptr) return;
  const std::vector<UndoFolder::Listed> listed = OldestFirst(*folder_);
  std::size_t batches = listed.size() + 1;
  std::uint64_t bytes = 0;
  for (const auto& record : listed) bytes += record.bytes;
  for (const auto& record : listed) {
    if (batches <= kBatchesKept && bytes <= kBytesKept) break;
    const auto own = std::find_if(own_.begin(), own_.end(), [&](const Own& o) { return o.name == record.name; });
    if (own != own_.end()) {
      own->record.Discard();
      own_.erase(own);
    } else if (auto space = folder_->Claim(record.name)) {
      space->Discard();
    } else {
      continue;  // a running window's: it keeps it
    }
    --batches;
    bytes -= record.bytes;
  }
}

// The time first, so that names sort oldest first; then the process, so
// that two windows never make one name.
std::string UndoHistory::NewName() {
  lastStamp_ = std::max(folder_->Now(), lastStamp_ + 1);
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%08x%s", static_cast<unsigned long long>(lastStamp_),
                static_cast<unsigned>(folder_->ProcessNumber()), UndoFolder::kRecordEnding);
  return name;
}

}  // namespace batch
