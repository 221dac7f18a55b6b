// SPDX-License-Identifier: MIT
#include "rename/RenameDroppedFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace batch {
namespace {

// A suffix that adds nothing Win32 keeps: "a" + "." + ". " is still "a".
bool OnlyDotsAndSpaces(TextRef suffix) {
  return suffix.View().find_first_not_of(". ") == std::string_view::npos;
}

// The name Win32 makes of a path: without its trailing dots and spaces.
std::string_view WithoutTrailingDotsAndSpaces(TextRef path) {
  const std::string_view bytes = path.View();
  const std::size_t end = bytes.find_last_not_of(". ");
  return bytes.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// A reason in the tool's own words.
CodedText Own(const char* reason) { return {Text::FromBytes(reason), TextCoding::Own}; }

// A remainder after the last line break that is shorter is no path.
constexpr std::int32_t kShortestLastPath = 5;

// One more dot before the suffix: the next name to try.
void AddDot(Text& target, std::string_view suffix) {
  const std::string_view name = target.View();
  target = JoinBytes({name.substr(0, name.size() - suffix.size()), ".", suffix});
}

// Writes each move into the record before it is made: the entry's identity
// is read from its old name, as a move keeps it.
class RecordingWatch final : public MoveWatch {
 public:
  RecordingWatch(UndoRecord& record, TextRef current, std::optional<EntryIdentity> identity)
      : record_(record), current_(current), identity_(identity) {}
  void Trying(TextRef target) override { added_ = record_.Add(current_, target, identity_); }
  void NotMoved() override {
    if (added_) record_.Retract();
  }

 private:
  UndoRecord& record_;
  TextRef current_;
  std::optional<EntryIdentity> identity_;
  bool added_ = false;
};

}  // namespace

RenameResult RenameOne(TextRef current, TextRef suffix, FileSystem& files, PathRule paths, MoveWatch* watch) {
  if (current.IsEmpty()) return {RenameOutcome::NotAPath, {}};
  if (NamesAPath(suffix, paths)) return {RenameOutcome::Failed, Own(kSuffixNamesAPath)};

  const std::string_view from = current.View();
  const std::string_view added = suffix.View();
  Text target = SuffixedPath(current, added, paths);
  // The file itself is not a collision: a path that already carries the
  // suffix would otherwise be pushed to "name..suffix".
  if (target.View() == from) return {RenameOutcome::AlreadyNamed, {}};
  // On Windows "a" with an empty suffix becomes "a.", which is "a" again.
  const bool dotsCannotFreeIt = paths.dropsTrailingDotsAndSpaces && OnlyDotsAndSpaces(suffix);
  if (dotsCannotFreeIt && WithoutTrailingDotsAndSpaces(target) == from) {
    return {RenameOutcome::AlreadyNamed, {}};
  }
  auto taken = [] { return RenameResult{RenameOutcome::Failed, Own(kNewNameTaken)}; };

  for (;;) {
    // Where names ignore case, a change of case alone is a move onto itself.
    // So it is where the disk finds the entry itself under the new name (exFAT
    // on Linux); hard links that differ in more than case still collide.
    const bool ontoItself = EqualIgnoringAsciiCase(target.View(), from, paths.characters) &&
                            (paths.namesIgnoreAsciiCase || files.SameEntry(current, target));
    // The move itself says when the name is taken, where the file system
    // can; elsewhere the name is tested first.
    if (!ontoItself && !files.MoveAnswersTaken(target)) {
      while (files.FileExists(target)) {
        if (dotsCannotFreeIt) return taken();
        AddDot(target, added);
      }
    }
    if (watch != nullptr) watch->Trying(target);
    MoveResult move = files.RenameFile(current, target);
    if (move.status == MoveStatus::Moved) return {RenameOutcome::Renamed, {}, std::move(target)};
    if (watch != nullptr) watch->NotMoved();
    if (move.status == MoveStatus::Failed) {
      return {RenameOutcome::Failed, std::move(move.reason)};
    }
    // Taken, or taken between the test and the move: the dots go on.
    if (dotsCannotFreeIt) return taken();
    AddDot(target, added);
  }
}

namespace {

// How many paths the walk below will find, for the progress: one a line
// break, and a remainder long enough to be one. CR and LF are never part of
// a character of the code page, so a plain search finds the same breaks.
std::int64_t PathsInList(TextRef list) {
  const std::string_view bytes = list.View();
  std::int64_t paths = 0;
  std::size_t at = 0;
  for (std::size_t found; (found = bytes.find("\r\n", at)) != std::string_view::npos; at = found + 2) ++paths;
  return paths + (bytes.size() - at >= static_cast<std::size_t>(kShortestLastPath) ? 1 : 0);
}

}  // namespace

void RenameDroppedFiles(TextRef received, const RenameBatch& batch, const RenamePorts& ports,
                        std::span<const LeftOutItem> leftOut) {
  const Text list = CopyText(received);
  const Text suffix = CopyText(batch.suffix);
  if (batch.record != nullptr) batch.record->Begin(suffix);
  FailureList failures;
  // The left-out items take their places among the paths' failures.
  std::int32_t pathsHandled = 0;
  auto addLeftOutAt = [&](std::int32_t pathsBefore) {
    for (; !leftOut.empty() && leftOut.front().position <= pathsBefore; leftOut = leftOut.subspan(1)) {
      const LeftOutItem& item = leftOut.front();
      failures.Add(item.item, {item.reason, TextCoding::Own});
    }
  };
  auto stopAsked = [&] { return ports.stop != nullptr && ports.stop->Requested(); };
  auto renameOne = [&](TextRef current) {
    addLeftOutAt(pathsHandled++);
    std::optional<RecordingWatch> watch;
    if (batch.record != nullptr) watch.emplace(*batch.record, current, ports.files.Identity(current));
    const RenameResult result = RenameOne(current, suffix, ports.files, ports.paths, watch ? &*watch : nullptr);
    if (result.outcome == RenameOutcome::Failed) failures.Add({current, TextCoding::System}, result.reason);
  };

  // The list is walked once: `rest` points into it, past the paths handled,
  // so nothing after a path is copied or measured again for the next one.
  // Each path ended by CR LF is copied out into the one buffer, which grows
  // to the longest; a lone path and a remainder are read where they stand.
  const CharRule characters = ports.paths.characters;
  const char* rest = list.Bytes();
  std::string path;
  std::int32_t pos = FindText(rest, "\r\n", std::nullopt, false, characters);
  if (pos < 0) {
    if (!stopAsked()) renameOne(rest);  // a lone path, whatever its length
  } else {
    const std::int64_t total = batch.pace != nullptr ? PathsInList(list) : 0;
    while (pos > 0 && !stopAsked()) {
      path.assign(rest, static_cast<std::size_t>(pos - 1));
      renameOne(path.c_str());
      rest += pos + 1;
      if (batch.pace != nullptr) batch.pace->Reached(pathsHandled, total);
      pos = FindText(rest, "\r\n", std::nullopt, false, characters);
    }
    // What follows the last line break counts as a path only from
    // kShortestLastPath bytes on.
    if (TextLength(rest) >= kShortestLastPath && !stopAsked()) renameOne(rest);
  }
  addLeftOutAt(INT32_MAX);

  if (batch.record != nullptr) batch.record->Finish();
  // The progress goes before the box comes.
  if (batch.pace != nullptr) batch.pace->Finished();
  if (stopAsked()) return;  // the program is ending: nobody is left to read it
  CompletionMessage text = CompletionText(failures);
  if (batch.recordMeantForDisk && batch.record != nullptr && batch.record->Count() > 0 && batch.record->InMemory()) {
    text.Append("\r\n", TextCoding::Own);
    text.Append(batch.record->PartlyOnDisk() ? kUndoPartlyUntilClose : kUndoUntilClose, TextCoding::Own);
  }
  ports.notice.Show(text, kCompletionCaption);
}

}  // namespace batch
