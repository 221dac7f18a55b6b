// SPDX-License-Identifier: MIT
#include "rename/FileSystem.h"

namespace batch {

EntryIdentity IdentityFrom(const EntryFacts& facts) {
  if (facts.numbersLast) return {facts.volume, facts.number, facts.born};
  return {facts.volume, facts.size, facts.modified};
}

}  // namespace batch
