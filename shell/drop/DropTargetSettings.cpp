// SPDX-License-Identifier: MIT
#include "shell/drop/DropTargetSettings.h"

#include "shell/window/ByteStream.h"

namespace batch {
namespace {

// Each field takes 4 bytes. Field 0 is the version and fields 1 to 4 are the switches in kind
// order, so field i starts at byte 4*i, and the five fields fill the 20-byte record.
constexpr std::size_t kFieldSize = 4;

std::uint32_t ReadField(std::span<const std::uint8_t> record, std::size_t index) {
  return LoadU32(record.data() + index * kFieldSize);
}

void WriteField(DropTargetRecord& record, std::size_t index, std::uint32_t value) {
  StoreU32(record.data() + index * kFieldSize, value);
}

// This guard keeps Switch and SetSwitch from indexing accept outside 0..kDropKindCount-1.
bool IsSwitchNumber(int number) { return number >= 0 && number < kDropKindCount; }

}  // namespace

bool DropTargetSettings::Switch(int number) const {
  return IsSwitchNumber(number) && accept[number];
}

void DropTargetSettings::SetSwitch(int number, bool on) {
  if (IsSwitchNumber(number)) accept[number] = on;
}

std::optional<DropTargetSettings> ReadDropTargetSettings(std::span<const std::uint8_t> record) {
  DropTargetSettings settings;
  // An empty record returns the default settings, in which every accept entry is false.
  if (record.empty()) return settings;
  // A shorter record is refused. A longer one is taken, and its bytes after the 20th are never
  // read.
  if (record.size() < kDropTargetRecordSize) return std::nullopt;
  if (ReadField(record, 0) > 1) return std::nullopt;
  for (int number = 0; number < kDropKindCount; ++number)
    settings.accept[number] = ReadField(record, 1 + number) != 0;
  return settings;
}

DropTargetRecord WriteDropTargetSettings(const DropTargetSettings& settings) {
  DropTargetRecord record{};
  // The version is always written as 1, and the switches as exactly 0 or 1.
  WriteField(record, 0, 1);
  for (int number = 0; number < kDropKindCount; ++number)
    WriteField(record, 1 + number, settings.accept[number] ? 1 : 0);
  return record;
}

}  // namespace batch
