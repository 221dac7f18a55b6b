// SPDX-License-Identifier: MIT
#include "rename/UndoRecord.h"

#include <algorithm>
#include <string_view>

namespace batch {

void UndoRecord::Begin(TextRef suffix) {
  Clear();
  suffix_ = CopyText(suffix);
  begun_ = true;
}

bool UndoRecord::Add(TextRef oldName, TextRef newName, std::optional<EntryIdentity> identity) {
  const std::string_view from = oldName.View(), to = newName.View(), suffix = suffix_.View();
  if (to.size() < suffix.size() || to.substr(to.size() - suffix.size()) != suffix) return false;
  const std::string_view head = to.substr(0, to.size() - suffix.size());
  const auto differ = std::mismatch(head.begin(), head.end(), from.begin(), from.end());
  const auto kept = static_cast<std::size_t>(differ.first - head.begin());
  if (head.find_first_not_of('.', kept) != std::string_view::npos) return false;

  entries_.push_back({bytes_.size(), static_cast<std::uint32_t>(kept),
                      static_cast<std::uint32_t>(head.size() - kept), identity.value_or(EntryIdentity{})});
  bytes_.append(from);
  bytes_.push_back('\0');
  return true;
}

void UndoRecord::Finish() {
  bytes_.shrink_to_fit();
  entries_.shrink_to_fit();
}

void UndoRecord::Clear() {
  std::string().swap(bytes_);
  std::vector<Stored>().swap(entries_);
}

UndoRecord::Entry UndoRecord::At(std::int64_t index) const {
  const Stored& stored = entries_[static_cast<std::size_t>(index)];
  const char* oldName = bytes_.data() + stored.start;
  const std::string_view suffix = suffix_.View();
  Text newName = Text::Build(static_cast<std::int32_t>(stored.kept + stored.dots + suffix.size()), [&](char* out) {
    out = std::copy_n(oldName, stored.kept, out);
    out = std::fill_n(out, stored.dots, '.');
    std::copy(suffix.begin(), suffix.end(), out);
  });
  std::optional<EntryIdentity> identity;
  if (stored.identity != EntryIdentity{}) identity = stored.identity;
  return {oldName, std::move(newName), identity};
}

std::int64_t UndoRecord::BytesHeld() const {
  return static_cast<std::int64_t>(bytes_.capacity() + entries_.capacity() * sizeof(Stored) +
                                   suffix_.View().size());
}

}  // namespace batch
