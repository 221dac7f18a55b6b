// SPDX-License-Identifier: MIT
#include "shell/window/ByteLimit.h"

namespace batch {
namespace {

// The bytes the character needs by its first byte, whether or not they
// follow: a sequence cut short is not let in.
std::int32_t CharacterSize(unsigned char lead, CharRule rule) {
  if (rule == CharRule::PlainBytes || FollowsUtf8(rule)) return Utf8SequenceLength(lead);
  return StartsTwoByteCharacter(lead, rule) ? 2 : 1;
}

}  // namespace

std::int32_t BytesThatFit(TextRef text, std::int32_t room, CharRule rule) {
  const std::int32_t length = TextLength(text);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.Bytes());
  std::int32_t fit = 0;
  while (fit < length) {
    const std::int32_t size = CharacterSize(bytes[fit], rule);
    if (fit + size > room || fit + size > length) break;
    fit += size;
  }
  return fit;
}

}  // namespace batch
