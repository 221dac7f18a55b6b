// SPDX-License-Identifier: MIT
// libFuzzer entry for the undo record reader: any bytes are either refused
// or read into entries whose new names each stand in their old names'
// folders, read without a byte outside the record's; and what is read can be
// summed up for the menu and cut down by an undo.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "rename/UndoRecord.h"
#include "text/PathRule.h"

namespace {

using batch::PathRule;

// The folder part of a path, its last separator included; empty for a bare
// name.
std::string_view FolderOf(std::string_view path, PathRule rule) {
  const std::string owned(path);
  return path.substr(0, static_cast<std::size_t>(std::max(batch::LastSeparator(owned.c_str(), rule), 0)));
}

bool NamesTheFolderItself(std::string_view name, PathRule rule) {
  if (rule.dropsTrailingDotsAndSpaces) return name.find_first_not_of(". ") == std::string_view::npos;
  return name.empty() || name == "." || name == "..";
}

// A move back from the new name to the old stays in one folder.
bool InOneFolder(std::string_view oldName, std::string_view newName) {
  const PathRule rule = !oldName.empty() && oldName[0] == '/' ? batch::kPosixPaths : batch::kWindowsPaths;
  const std::string_view folder = FolderOf(oldName, rule);
  if (FolderOf(newName, rule) != folder) return false;
  const std::string lastName(newName.substr(folder.size()));
  return !NamesTheFolderItself(lastName, rule) && !batch::NamesAPath(lastName.c_str(), rule);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<batch::RecordSpace> space = std::make_unique<batch::MemorySpace>();
  if (size > 0) {
    space->Grow(size);
    std::memcpy(space->Data(), data, size);
  }
  std::optional<batch::UndoRecord> record = batch::UndoRecord::Read(space);
  if (!record) return 0;
  const auto checkEntries = [&] {
    for (std::int64_t i = 0; i < record->Count(); ++i) {
      const batch::UndoRecord::Entry entry = record->At(i);
      if (!InOneFolder(entry.oldName.View(), entry.newName.View())) std::abort();
    }
  };
  checkEntries();
  // What the menu and the question say of the batch, by either platform's rule.
  for (const PathRule rule : {batch::kPosixPaths, batch::kWindowsPaths}) {
    if (record->Summary(rule).count != record->Count()) std::abort();
  }
  // An undo that leaves every other entry.
  std::vector<std::int64_t> left;
  for (std::int64_t i = 0; i < record->Count(); i += 2) left.push_back(i);
  record->KeepOnly(left);
  if (record->Count() != static_cast<std::int64_t>(left.size())) std::abort();
  checkEntries();
  return 0;
}
