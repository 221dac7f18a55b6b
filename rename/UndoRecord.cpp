// SPDX-License-Identifier: MIT
#include "rename/UndoRecord.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>

#include "rename/RebuiltName.h"

namespace batch {
namespace {

constexpr char kMagic[8] = {'B', 'S', 'U', 'N', 'D', 'O', '1', '\n'};
constexpr std::size_t kCountAt = 8, kSuffixLengthAt = 16, kSuffixAt = 64;
constexpr std::size_t kEntryHead = 32;  // lengths and identity, before the old name
constexpr std::uint32_t kKeptBits = 24;
constexpr std::uint32_t kMostKept = (1u << kKeptBits) - 1, kMostDots = 0xFF;
constexpr std::size_t kFirstRoom = 4096;

std::size_t RoundUp8(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

template <typename Number>
Number Load(const char* at) {
  Number n;
  std::memcpy(&n, at, sizeof n);
  return n;
}
template <typename Number>
void Store(char* at, Number n) {
  std::memcpy(at, &n, sizeof n);
}

// The count is stored last, with release order: a reader in another process,
// after this one was ended at any instruction, sees only whole entries.
std::atomic_ref<std::uint64_t> CountIn(char* data) {
  return std::atomic_ref<std::uint64_t>(*reinterpret_cast<std::uint64_t*>(data + kCountAt));
}

// An entry's identity, as its three numbers; all three zero when it could
// not be told.
void StoreIdentity(char* at, const std::optional<EntryIdentity>& identity) {
  const EntryIdentity id = identity.value_or(EntryIdentity{});
  Store(at, id.volume);
  Store(at + 8, id.file);
  Store(at + 16, id.born);
}
std::optional<EntryIdentity> LoadIdentity(const char* at) {
  const EntryIdentity id{Load<std::uint64_t>(at), Load<std::uint64_t>(at + 8), Load<std::uint64_t>(at + 16)};
  if (id == EntryIdentity{}) return std::nullopt;
  return id;
}

}  // namespace

UndoRecord::UndoRecord() : UndoRecord(std::make_unique<MemorySpace>()) {}

UndoRecord::UndoRecord(std::unique_ptr<RecordSpace> space) : space_(std::move(space)) {}

std::optional<UndoRecord> UndoRecord::Read(std::unique_ptr<RecordSpace>& space) {
  const std::size_t size = space->Size();
  const char* data = space->Data();
  if (size < kSuffixAt || std::memcmp(data, kMagic, sizeof kMagic) != 0) return std::nullopt;
  const auto suffixBytes = Load<std::uint32_t>(data + kSuffixLengthAt);
  if (suffixBytes > size - kSuffixAt || std::memchr(data + kSuffixAt, '\0', suffixBytes) != nullptr) {
    return std::nullopt;
  }
  const std::uint64_t count = CountIn(space->Data()).load(std::memory_order_acquire);
  UndoRecord record(std::move(space));
  record.suffix_ = Text::FromBytes(std::string_view(data + kSuffixAt, suffixBytes));
  record.begun_ = true;
  // Only whole entries are taken: a damaged one ends the record. One whose
  // new name would lead out of its folder was never written by a batch: the
  // whole record is refused.
  std::size_t at = kSuffixAt + RoundUp8(suffixBytes);
  std::string newName;
  for (std::uint64_t i = 0; i < count && at + kEntryHead <= size; ++i) {
    const auto nameBytes = Load<std::uint32_t>(data + at);
    const auto shape = Load<std::uint32_t>(data + at + 4);
    const std::size_t kept = shape & kMostKept, dots = shape >> kKeptBits;
    if (nameBytes == 0 || nameBytes > size - at - kEntryHead || kept >= nameBytes ||
        data[at + kEntryHead + nameBytes - 1] != '\0') {
      break;
    }
    const char* oldName = data + at + kEntryHead;
    newName.assign(oldName, kept).append(dots, '.').append(record.suffix_.View());
    if (!StaysInItsFolder(oldName, newName)) {
      space = std::move(record.space_);
      return std::nullopt;
    }
    record.starts_.push_back(at);
    at += kEntryHead + nameBytes;
  }
  record.end_ = at;
  record.PublishCount();
  return record;
}

void UndoRecord::Begin(TextRef suffix) {
  suffix_ = CopyText(suffix);
  const std::string_view bytes = suffix_.View();
  starts_.clear();
  end_ = kSuffixAt + RoundUp8(bytes.size());
  begun_ = true;
  if (!MakeRoom(end_)) return;
  char* data = space_->Data();
  std::memcpy(data, kMagic, sizeof kMagic);
  Store(data + kSuffixLengthAt, static_cast<std::uint32_t>(bytes.size()));
  std::memcpy(data + kSuffixAt, bytes.data(), bytes.size());
  PublishCount();
}

bool UndoRecord::Add(TextRef oldName, TextRef newName, std::optional<EntryIdentity> identity) {
  const std::string_view from = oldName.View(), to = newName.View(), suffix = suffix_.View();
  if (to.size() < suffix.size() || to.substr(to.size() - suffix.size()) != suffix) return false;
  const std::string_view head = to.substr(0, to.size() - suffix.size());
  const auto differ = std::mismatch(head.begin(), head.end(), from.begin(), from.end());
  const auto kept = static_cast<std::size_t>(differ.first - head.begin());
  if (head.find_first_not_of('.', kept) != std::string_view::npos) return false;
  const std::size_t dots = head.size() - kept;
  if (kept > kMostKept || dots > kMostDots) return false;

  const std::size_t start = end_, nameBytes = from.size() + 1;
  if (!MakeRoom(start + kEntryHead + nameBytes)) return false;
  char* at = space_->Data() + start;
  Store(at, static_cast<std::uint32_t>(nameBytes));
  Store(at + 4, static_cast<std::uint32_t>(kept | dots << kKeptBits));
  StoreIdentity(at + 8, identity);
  std::memcpy(at + kEntryHead, from.data(), from.size());
  at[kEntryHead + from.size()] = '\0';
  starts_.push_back(start);
  end_ = start + kEntryHead + nameBytes;
  PublishCount();
  return true;
}

void UndoRecord::Retract() { KeepFirst(Count() - 1); }

void UndoRecord::Finish() {
  space_->Trim(end_);
  starts_.shrink_to_fit();
}

void UndoRecord::KeepFirst(std::int64_t count) {
  if (count < 0 || count >= Count()) return;
  end_ = starts_[static_cast<std::size_t>(count)];
  starts_.resize(static_cast<std::size_t>(count));
  PublishCount();
}

void UndoRecord::Discard() {
  space_->Discard();
  starts_.clear();
}

UndoRecord::Entry UndoRecord::At(std::int64_t index) const {
  const char* at = space_->Data() + starts_[static_cast<std::size_t>(index)];
  const auto shape = Load<std::uint32_t>(at + 4);
  const std::size_t kept = shape & kMostKept, dots = shape >> kKeptBits;
  const char* oldName = at + kEntryHead;
  const std::string_view suffix = suffix_.View();
  Text newName = Text::Build(static_cast<std::int32_t>(kept + dots + suffix.size()), [&](char* out) {
    out = std::copy_n(oldName, kept, out);
    out = std::fill_n(out, dots, '.');
    std::copy(suffix.begin(), suffix.end(), out);
  });
  return {oldName, std::move(newName), LoadIdentity(at + 8)};
}

std::int64_t UndoRecord::BytesHeld() const {
  return static_cast<std::int64_t>(space_->Size() + starts_.capacity() * sizeof(std::uint64_t) +
                                   suffix_.View().size());
}

void UndoRecord::PublishCount() {
  if (space_->Size() >= kSuffixAt) CountIn(space_->Data()).store(starts_.size(), std::memory_order_release);
}

// Room up to `end`, growing by doubling. Where a file can grow no more (a
// full disk), the record moves to the heap and the batch goes on.
bool UndoRecord::MakeRoom(std::size_t end) {
  if (end <= space_->Size()) return true;
  const std::size_t wanted = std::max({end, space_->Size() * 2, kFirstRoom});
  if (space_->Grow(wanted)) return true;
  if (space_->InMemory()) return false;
  auto heap = std::make_unique<MemorySpace>();
  heap->Grow(wanted);
  std::memcpy(heap->Data(), space_->Data(), std::min(space_->Size(), end_));
  space_->Discard();
  space_ = std::move(heap);
  return true;
}

}  // namespace batch
