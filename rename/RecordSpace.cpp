// SPDX-License-Identifier: MIT
#include "rename/RecordSpace.h"

#include <algorithm>

namespace batch {

bool MemorySpace::Grow(std::size_t bytes) {
  if (bytes <= Size()) return true;
  // Doubling keeps the copies few however long the batch.
  Resize(std::max((bytes + 7) / 8, words_count_ * 2));
  return true;
}

void MemorySpace::Trim(std::size_t used) {
  if ((used + 7) / 8 < words_count_) Resize((used + 7) / 8);
}

void MemorySpace::Resize(std::size_t words) {
  auto resized = std::make_unique<std::uint64_t[]>(words);  // zeroed
  std::copy_n(words_.get(), std::min(words, words_count_), resized.get());
  words_ = std::move(resized);
  words_count_ = words;
}

}  // namespace batch
