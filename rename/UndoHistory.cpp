// SPDX-License-Identifier: MIT
#include "rename/UndoHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace batch {
namespace {

constexpr std::size_t kNumberDigits = 16;

// Newest first: the names begin with their number, in fixed-width hex.
std::vector<UndoFolder::Listed> NewestFirst(UndoFolder& folder) {
  std::vector<UndoFolder::Listed> listed = folder.List();
  std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.name > b.name; });
  return listed;
}

// The number a record's name begins with; 0 for a name of another shape,
// or of a number so large that the numbers after it would run out.
std::uint64_t NumberOf(const std::string& name) {
  constexpr std::uint64_t kLargest = std::uint64_t{1} << 62;
  std::uint64_t number = 0;
  if (name.size() < kNumberDigits) return 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + kNumberDigits, number, 16);
  return error == std::errc{} && end == name.data() + kNumberDigits && number < kLargest ? number : 0;
}

// A record that no running window holds, read as far as it is whole; none
// when it is held, gone, unreadable or takes nothing back. `open` looks or
// claims; a claimed record that is no record or has nothing left is spent,
// and goes.
template <typename Open>
std::optional<UndoRecord> NewestWithRenames(UndoFolder& folder, Open open, bool discardSpent) {
  for (const UndoFolder::Listed& listed : NewestFirst(folder)) {
    UndoFolder::Opened opened = open(listed.name);
    if (opened.space == nullptr) continue;  // a running window's, or gone
    std::optional<UndoRecord> record = UndoRecord::Read(opened.space);
    if (record && record->Count() > 0) return record;
    if (!discardSpent) continue;
    if (record) {
      record->Discard();
    } else {
      opened.space->Discard();
    }
  }
  return std::nullopt;
}

}  // namespace

UndoRecord& UndoHistory::Begin() {
  if (folder_ != nullptr) {
    const std::uint64_t now = folder_->Now();
    if (const std::unique_ptr<UndoFolder::Lock> lock = folder_->LockFolder()) {
      std::string name = NewName(*lock);
      if (auto space = folder_->Create(name)) {
        return own_.emplace_back(Own{UndoRecord(std::move(space), now), std::move(name)}).record;
      }
    }
    return own_.emplace_back(Own{UndoRecord(std::make_unique<MemorySpace>(), now), {}}).record;
  }
  return own_.emplace_back().record;
}

void UndoHistory::Finish() {
  if (own_.empty()) return;
  if (own_.back().record.Count() == 0) {
    // A batch that renamed nothing leaves the earlier ones as they were.
    own_.back().record.Discard();
    own_.pop_back();
    return;
  }
  KeepBound();
}

std::optional<BatchSummary> UndoHistory::Look() {
  if (!own_.empty()) {
    BatchSummary summary = own_.back().record.Summary(paths_);
    summary.own = true;
    return summary;
  }
  if (folder_ == nullptr) return std::nullopt;
  const std::unique_ptr<UndoFolder::Lock> lock = folder_->LockFolder();
  const auto record = NewestWithRenames(*folder_, [&](const std::string& name) { return folder_->Look(name); }, false);
  if (!record) return std::nullopt;
  return record->Summary(paths_);
}

UndoHistory::Taken UndoHistory::Take() {
  if (!own_.empty()) return {&own_.back().record, true};
  if (folder_ == nullptr) return {};
  const std::unique_ptr<UndoFolder::Lock> lock = folder_->LockFolder();
  claimed_ = NewestWithRenames(*folder_, [&](const std::string& name) { return folder_->Claim(name); }, true);
  return {claimed_ ? &*claimed_ : nullptr, false};
}

void UndoHistory::Done() {
  if (claimed_) {
    if (claimed_->Count() == 0) claimed_->Discard();
    claimed_.reset();  // let go, for this window's next look or any other's
  } else if (!own_.empty() && own_.back().record.Count() == 0) {
    own_.back().record.Discard();
    own_.pop_back();
  }
}

// The oldest records go, this window's own or those of windows that have
// ended, until the bound holds. A record that nobody can open is not
// counted; one that another running window holds is counted and left to it.
void UndoHistory::KeepBound() {
  while (own_.size() > kBatchesKept) {
    own_.front().record.Discard();
    own_.erase(own_.begin());
  }
  if (folder_ == nullptr) return;
  const std::unique_ptr<UndoFolder::Lock> lock = folder_->LockFolder();
  struct Counted {
    UndoFolder::Listed listed;
    std::unique_ptr<RecordSpace> ended;  // an ended window's, claimed
  };
  std::vector<Counted> counted;
  std::uint64_t bytes = 0;
  std::vector<UndoFolder::Listed> listed = NewestFirst(*folder_);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    const bool own = std::any_of(own_.begin(), own_.end(), [&](const Own& o) { return o.name == it->name; });
    UndoFolder::Opened opened;
    if (!own) opened = folder_->Claim(it->name);
    if (!own && opened.space == nullptr && !opened.held) continue;  // unreadable, or gone
    bytes += it->bytes;
    counted.push_back({*it, std::move(opened.space)});
  }
  std::size_t batches = counted.size();
  for (Counted& record : counted) {
    if (batches <= kBatchesKept && bytes <= kBytesKept) break;
    const auto own = std::find_if(own_.begin(), own_.end(), [&](const Own& o) { return o.name == record.listed.name; });
    if (own != own_.end()) {
      own->record.Discard();
      own_.erase(own);
    } else if (record.ended != nullptr) {
      record.ended->Discard();
    } else {
      continue;  // a running window's: it keeps it
    }
    --batches;
    bytes -= record.listed.bytes;
  }
}

// The folder's next number first, so that names sort in the order the
// batches were made; then the process, so that two windows never make one
// name. The number goes past every name there, should the folder's count
// have been lost.
std::string UndoHistory::NewName(UndoFolder::Lock& lock) {
  std::uint64_t last = lock.LastNumber();
  for (const UndoFolder::Listed& listed : folder_->List()) last = std::max(last, NumberOf(listed.name));
  lock.SetLastNumber(last + 1);
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%08x%s", static_cast<unsigned long long>(last + 1),
                static_cast<unsigned>(folder_->ProcessNumber()), UndoFolder::kRecordEnding);
  return name;
}

}  // namespace batch
