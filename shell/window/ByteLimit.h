// SPDX-License-Identifier: MIT
#pragma once
// An edit box's length limit counts bytes of the text's encoding, so a
// two-byte character takes two of them and is never cut in half.

#include <cstdint>

#include "text/Text.h"

namespace batch {

// How many leading bytes of `text` fit into `room` bytes without splitting a
// character: two bytes for a lead byte of a double-byte rule, or UTF-8
// sequences, whose lead byte announces the length, under CharRule::Utf8 and
// CharRule::PlainBytes (Linux, where the locale's encoding is UTF-8).
std::int32_t BytesThatFit(TextRef text, std::int32_t room, CharRule rule);

}  // namespace batch
