// SPDX-License-Identifier: MIT
#include "rename/UndoRecord.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "rename/RebuiltName.h"

namespace batch {
namespace {

constexpr char kMagic[8] = {'B', 'S', 'U', 'N', 'D', 'O', '1', '\n'};
constexpr std::size_t kCountAt = 8, kSuffixLengthAt = 16, kMadeAt = 24, kLeftAt = 32, kSuffixAt = 64;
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

// The header, which tells a record's own bytes from others and what the
// user is told of it; the entries follow it.
void WriteHeader(char* data, std::string_view suffix, std::uint64_t madeAt) {
  std::memcpy(data, kMagic, sizeof kMagic);
  Store(data + kSuffixLengthAt, static_cast<std::uint32_t>(suffix.size()));
  Store(data + kMadeAt, madeAt);
  std::memcpy(data + kSuffixAt, suffix.data(), suffix.size());
}

// The suffix of a header, if the bytes begin with one.
std::optional<std::string_view> SuffixInHeader(const char* data, std::size_t size) {
  if (size < kSuffixAt || std::memcmp(data, kMagic, sizeof kMagic) != 0) return std::nullopt;
  const auto suffixBytes = Load<std::uint32_t>(data + kSuffixLengthAt);
  if (suffixBytes > size - kSuffixAt || std::memchr(data + kSuffixAt, '\0', suffixBytes) != nullptr) {
    return std::nullopt;
  }
  return std::string_view(data + kSuffixAt, suffixBytes);
}

}  // namespace

UndoRecord::UndoRecord() : UndoRecord(std::make_unique<MemorySpace>()) {}

UndoRecord::UndoRecord(std::unique_ptr<RecordSpace> space, std::uint64_t madeAt)
    : space_(std::move(space)), madeAt_(madeAt) {}

std::optional<UndoRecord> UndoRecord::Read(std::unique_ptr<RecordSpace>& space) {
  const std::size_t size = space->Size();
  const char* data = space->Data();
  const std::optional<std::string_view> suffix = SuffixInHeader(data, size);
  if (!suffix) return std::nullopt;
  const std::uint64_t count = CountIn(space->Data()).load(std::memory_order_acquire);
  UndoRecord record(std::move(space));
  record.suffix_ = Text::FromBytes(*suffix);
  record.begun_ = true;
  // Only whole entries are taken: a damaged one ends the record. One whose
  // new name would lead out of its folder was never written by a batch: the
  // whole record is refused.
  std::size_t at = kSuffixAt + RoundUp8(suffix->size());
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
  starts_.clear();
  end_ = kSuffixAt + RoundUp8(suffix_.View().size());
  begun_ = true;
  if (!MakeRoom(end_)) return;
  WriteHeader(space_->Data(), suffix_.View(), madeAt_);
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
  // The disk still holds the first entries as they are: only its count may
  // drop, with no copy of what it holds (a retract per refused move).
  if (disk_ != nullptr && disk_->Size() >= kSuffixAt) {
    const std::atomic_ref<std::uint64_t> onDisk = CountIn(disk_->Data());
    if (onDisk.load(std::memory_order_relaxed) > static_cast<std::uint64_t>(count)) {
      onDisk.store(static_cast<std::uint64_t>(count), std::memory_order_release);
    }
  }
}

// The entries kept move down over those dropped. Only entries already in
// their place are counted while the others move, so a process ended
// meanwhile leaves whole entries, at worst fewer of them.
void UndoRecord::KeepOnly(const std::vector<std::int64_t>& indices) {
  char* data = space_->Data();
  std::vector<std::uint64_t> kept;
  kept.reserve(indices.size());
  std::size_t at = starts_.empty() ? end_ : starts_.front();
  for (const std::int64_t index : indices) {
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = starts_[i], bytes = (i + 1 < starts_.size() ? starts_[i + 1] : end_) - start;
    if (at != start) {
      PublishCount(kept.size());
      std::memmove(data + at, data + start, bytes);
    }
    kept.push_back(at);
    at += bytes;
  }
  starts_ = std::move(kept);
  end_ = at;
  PublishCount();
  MirrorToDisk();
}

void UndoRecord::Discard() {
  space_->Discard();
  if (disk_ != nullptr) disk_->Discard();
  disk_.reset();
  starts_.clear();
}

bool UndoRecord::LeftForLater() const {
  return space_->Size() >= kSuffixAt && Load<std::uint32_t>(space_->Data() + kLeftAt) != 0;
}

void UndoRecord::SetLeftForLater(bool left) {
  if (space_->Size() < kSuffixAt) return;
  Store(space_->Data() + kLeftAt, static_cast<std::uint32_t>(left));
  MirrorToDisk();
}

BatchSummary UndoRecord::Summary(PathRule paths) const {
  BatchSummary summary;
  summary.count = Count();
  if (space_->Size() >= kSuffixAt) summary.madeAt = Load<std::uint64_t>(space_->Data() + kMadeAt);
  // The separators' positions count from 1, and -1 is none.
  std::string_view folder;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const char* oldName = space_->Data() + starts_[i] + kEntryHead;
    const std::string_view here(oldName, static_cast<std::size_t>(std::max(LastSeparator(oldName, paths) - 1, 0)));
    if (i == 0) {
      folder = here;
    } else if (here != folder) {
      summary.severalFolders = true;
      return summary;
    }
  }
  // The folder's own name; a root ("/", "E:\\") has none but itself.
  const std::int32_t last = LastSeparator(Text::FromBytes(folder), paths);
  summary.folder = last > 0 ? Text::FromBytes(folder.substr(static_cast<std::size_t>(last)))
                            : Text::FromBytes(std::string(folder) + paths.separator);
  return summary;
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

void UndoRecord::PublishCount(std::size_t count) {
  if (space_->Size() >= kSuffixAt) CountIn(space_->Data()).store(count, std::memory_order_release);
}

// Room up to `end`, growing by doubling, or by just what is asked where
// doubling finds no room. Where a file can grow no more (a full disk), what
// it holds stays there and the record goes on on the heap.
bool UndoRecord::MakeRoom(std::size_t end) {
  if (end <= space_->Size()) return true;
  const std::size_t wanted = std::max({end, space_->Size() * 2, kFirstRoom});
  if (space_->Grow(wanted) || space_->Grow(end)) return true;
  if (space_->InMemory()) return false;
  MoveToHeap(wanted);
  return true;
}

void UndoRecord::MoveToHeap(std::size_t wanted) {
  auto heap = std::make_unique<MemorySpace>();
  heap->Grow(wanted);
  // A file that never grew has no bytes to copy, nor an address to copy from.
  if (const std::size_t held = std::min(space_->Size(), end_); held > 0) {
    std::memcpy(heap->Data(), space_->Data(), held);
  }
  if (starts_.empty() && space_->Size() < end_) {
    space_->Discard();  // not even the header fitted
  } else {
    disk_ = std::move(space_);
  }
  space_ = std::move(heap);
}

// What the heap holds, copied to the disk as far as it has room: the
// header and the entries that fit whole.
void UndoRecord::MirrorToDisk() {
  if (disk_ == nullptr || disk_->Size() < kSuffixAt) return;
  const std::size_t room = disk_->Size();
  std::size_t whole = 0;
  while (whole < starts_.size() && (whole + 1 < starts_.size() ? starts_[whole + 1] : end_) <= room) ++whole;
  const char* from = space_->Data();
  char* to = disk_->Data();
  std::memcpy(to, from, kCountAt);
  std::memcpy(to + kCountAt + 8, from + kCountAt + 8, std::min(room, end_) - kCountAt - 8);
  CountIn(to).store(whole, std::memory_order_release);
}

}  // namespace batch
