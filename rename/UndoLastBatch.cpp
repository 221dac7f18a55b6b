// SPDX-License-Identifier: MIT
#include "rename/UndoLastBatch.h"

#include "rename/CompletionText.h"

namespace batch {
namespace {

struct Refusal {
  const char* reason = nullptr;  // the tool's own words, if it refused
  MoveResult move = {};          // otherwise what the move made of it
};

// Moves one entry back from its new name to its old one, never over another
// entry, and only while the new name still holds the entry recorded.
// An entry already at its old name is left alone without a word: the batch
// was ended before its move, or an undo ended after it.
Refusal MoveBack(const UndoRecord::Entry& entry, FileSystem& files, PathRule paths) {
  const std::optional<EntryIdentity> now = files.Identity(entry.newName);
  if (!now) {
    const bool backAlready = entry.identity && files.Identity(entry.oldName) == entry.identity;
    return {backAlready ? nullptr : kNewNameGone, {MoveStatus::Moved, {}}};
  }
  if (now != entry.identity) return {kNewNameHoldsAnother};
  // Back from a change of letter case alone, the old name is the entry itself.
  const bool ontoItself = EqualIgnoringAsciiCase(entry.oldName.View(), entry.newName.View(), paths.characters) &&
                          (paths.namesIgnoreAsciiCase || files.SameEntry(entry.newName, entry.oldName));
  // Where the move itself says that the old name is taken, nothing is
  // tested before it, as a drop's move does.
  if (!ontoItself && !files.MoveAnswersTaken(entry.oldName) && files.FileExists(entry.oldName)) {
    return {kOldNameTaken};
  }
  MoveResult move = files.RenameFile(entry.newName, entry.oldName);
  if (move.status == MoveStatus::TargetTaken) return {kOldNameTaken};
  return {nullptr, std::move(move)};
}

}  // namespace

void UndoLastBatch(UndoRecord& record, const RenamePorts& ports, ProgressPace* pace) {
  FailureList left;
  auto stopAsked = [&] { return ports.stop != nullptr && ports.stop->Requested(); };
  const std::int64_t total = record.Count();
  std::int64_t i = total - 1;
  for (; i >= 0 && !stopAsked(); --i) {
    const UndoRecord::Entry entry = record.At(i);
    const Refusal refusal = MoveBack(entry, ports.files, ports.paths);
    if (refusal.reason != nullptr) {
      left.Add({entry.newName, TextCoding::System}, {refusal.reason, TextCoding::Own});
    } else if (refusal.move.status == MoveStatus::Failed) {
      left.Add({entry.newName, TextCoding::System}, refusal.move.reason);
    }
    if (pace != nullptr) pace->Reached(total - i, total);
  }
  // Those not reached stay recorded: a later undo takes them back.
  record.KeepFirst(i + 1);

  if (pace != nullptr) pace->Finished();
  if (stopAsked()) return;  // the program is ending: nobody is left to read it
  ports.notice.Show(CompletionText(left, kUndoDone, kNotUndone), kCompletionCaption);
}

}  // namespace batch
