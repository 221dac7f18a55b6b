// SPDX-License-Identifier: MIT
#include "shell/window/ByteStream.h"

#include <algorithm>

namespace batch {

std::uint32_t LoadU32(const std::uint8_t* at) {
  std::uint32_t value = 0;
  // Bytes are taken from the last to the first, each shifted in below the ones before it, so the
  // bytes 0x01, 0x02, 0x03, 0x04 give 0x04030201.
  for (int i = 3; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

void StoreU32(std::uint8_t* at, std::uint32_t value) {
  // Writes the lowest byte first and shifts the value down after each byte, so LoadU32 reads back
  // exactly what this stores.
  for (int i = 0; i < 4; ++i, value >>= 8) at[i] = static_cast<std::uint8_t>(value & 0xFF);
}

void ByteWriter::U32(std::uint32_t value) {
  std::uint8_t bytes[4];
  StoreU32(bytes, value);
  out_.insert(out_.end(), bytes, bytes + 4);
}

void ByteWriter::String(std::string_view text) {
  U32(static_cast<std::uint32_t>(text.size()));
  out_.insert(out_.end(), text.begin(), text.end());
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  U32(static_cast<std::uint32_t>(bytes.size()));
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Switches(std::initializer_list<bool> switches) {
  // Switch i sets bit i, counted from the first switch given: {true, false, true} is stored as 5.
  std::uint32_t bits = 0, bit = 1;
  for (bool on : switches) {
    if (on) bits |= bit;
    bit <<= 1;
  }
  U32(bits);
}

std::uint32_t ByteReader::U32() {
  // Remaining() is zero once the reader has failed, so after one failure every later read fails
  // too and yields 0.
  if (Remaining() < 4) {
    Fail();
    return 0;
  }
  const std::uint32_t value = LoadU32(bytes_.data() + pos_);
  pos_ += 4;
  return value;
}

std::span<const std::uint8_t> ByteReader::Bytes(std::uint32_t count) {
  if (Remaining() < count) {
    Fail();
    return {};
  }
  auto bytes = bytes_.subspan(pos_, count);
  pos_ += count;
  return bytes;
}

std::string ByteReader::String() {
  const std::uint32_t count = U32();
  const auto bytes = Bytes(count);
  // When the count or the bytes ran past the end, the span is empty and Ok() is already false, so
  // the empty string is returned either way.
  if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end()) Fail();
  return Ok() ? std::string(bytes.begin(), bytes.end()) : std::string();
}

std::uint32_t ByteReader::Below(std::uint32_t limit) {
  const std::uint32_t value = U32();
  // A value at or above the limit is refused and read as 0: Below(3) accepts only 0, 1 and 2.
  if (value >= limit) Fail();
  return Ok() ? value : 0;
}

void ByteReader::Switches(std::initializer_list<bool*> switches) {
  const std::uint32_t bits = U32();
  std::uint32_t bit = 1;
  for (bool* on : switches) {
    *on = (bits & bit) != 0;
    bit <<= 1;
  }
  // After the named switches are set, any higher bit refuses the read: with three switches, a
  // stored 8 fails. The size guard is needed because shifting a 32-bit value by 32 or more is
  // undefined in C++.
  if (switches.size() < 32 && bits >> switches.size() != 0) Fail();
}

}  // namespace batch
