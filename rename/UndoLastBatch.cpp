// SPDX-License-Identifier: MIT
#include "rename/UndoLastBatch.h"

#include <algorithm>
#include <vector>

#include "rename/UndoText.h"

namespace batch {
namespace {

struct Refusal {
  const char* reason = nullptr;  // the tool's own words, if it refused
  MoveResult move = {};          // otherwise what the move made of it
};

// True when the folder that holds `path` can be seen now: where it cannot,
// a missing name says nothing of the entry (a disk unplugged, a share gone).
bool FolderReachable(TextRef path, FileSystem& files, PathRule paths) {
  const std::int32_t separator = LastSeparator(path, paths);  // from 1; -1: none
  if (separator <= 0) return true;
  const Text folder = Text::FromBytes(path.View().substr(0, static_cast<std::size_t>(std::max(separator - 1, 1))));
  return files.FileExists(folder);
}

// Moves one entry back from its new name to its old one, never over another
// entry, and only while the new name still holds the entry recorded.
// An entry already at its old name is left alone without a word: the batch
// was ended before its move, or an undo ended after it.
Refusal MoveBack(const UndoRecord::Entry& entry, FileSystem& files, PathRule paths) {
  const std::optional<EntryIdentity> now = files.Identity(entry.newName);
  if (!now) {
    const bool backAlready = entry.identity && files.Identity(entry.oldName) == entry.identity;
    if (backAlready) return {nullptr, {MoveStatus::Moved, {}}};
    if (!FolderReachable(entry.newName, files, paths)) {
      return {nullptr, {MoveStatus::Failed, {Text::FromBytes(kFolderOutOfReach), TextCoding::Own}}};
    }
    return {kNewNameGone};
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
  UndoOutcome outcome;
  std::vector<std::int64_t> kept;  // newest first: a refused move keeps its entry
  auto stopAsked = [&] { return ports.stop != nullptr && ports.stop->Requested(); };
  const std::int64_t total = record.Count();
  std::int64_t i = total - 1;
  for (; i >= 0 && !stopAsked(); --i) {
    const UndoRecord::Entry entry = record.At(i);
    const Refusal refusal = MoveBack(entry, ports.files, ports.paths);
    if (refusal.reason != nullptr) {
      outcome.dropped.Add({entry.newName, TextCoding::System}, {refusal.reason, TextCoding::Own});
    } else if (refusal.move.status == MoveStatus::Failed) {
      outcome.kept.Add({entry.newName, TextCoding::System}, refusal.move.reason);
      kept.push_back(i);
    } else {
      ++outcome.back;
    }
    if (pace != nullptr) pace->Reached(total - i, total);
  }
  // Those not reached stay recorded too: a later undo takes them back.
  for (std::int64_t unreached = i; unreached >= 0; --unreached) kept.push_back(unreached);
  std::reverse(kept.begin(), kept.end());
  record.KeepOnly(kept);

  if (pace != nullptr) pace->Finished();
  if (stopAsked()) return;  // the program is ending: nobody is left to read it
  outcome.retryInVain = outcome.back == 0 && outcome.kept.Count() > 0 && record.LeftForLater();
  record.SetLeftForLater(outcome.kept.Count() > 0);
  const CompletionMessage text = UndoCompletionText(outcome);
  if (!outcome.retryInVain) {
    ports.notice.Show(text, kCompletionCaption);
  } else if (ports.notice.Ask(text, kCompletionCaption)) {
    record.Clear();  // given up: the older batch is next
  }
}

}  // namespace batch
