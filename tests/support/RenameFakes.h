// SPDX-License-Identifier: MIT
#pragma once
// What the renaming works through, as tests and benchmarks stand in for it:
// a file system in memory, a stop after some moves, and the completion box,
// whose notices are recorded.

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rename/DropStop.h"
#include "rename/RenameDroppedFiles.h"

namespace batch::testing {

// Entries by name, each with a number of its own that a move keeps, as a
// disk knows an entry by its inode. Where names ignore case, a name finds
// its entry under any spelling. A path in `locked` refuses to move, and so
// does a missing one, each with a reason of its own; a name in `appearing` is
// created by someone else just as the first move onto it is tried. Every
// question and every move tried is counted.
class FakeFileSystem final : public FileSystem {
 public:
  explicit FakeFileSystem(const std::set<std::string>& entries = {}, std::set<std::string> lockedPaths = {},
                          std::set<std::string> appearingNames = {})
      : locked(std::move(lockedPaths)), appearing(std::move(appearingNames)) {
    for (const std::string& name : entries) Create(name);
  }

  void Create(const std::string& name) { entries_[name] = ++lastNumber_; }
  void Remove(const std::string& name) { entries_.erase(Find(name)); }
  // The names there are, in order.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& [name, number] : entries_) names.push_back(name);
    return names;
  }

  // A folder is there while an entry lies in it.
  bool FileExists(TextRef path) override {
    ++existenceTests;
    const std::string folder = std::string(path.View()) + "/";
    return Find(path.View()) != entries_.end() ||
           std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first.starts_with(folder); });
  }
  bool SameEntry(TextRef a, TextRef b) override {
    const auto one = Find(a.View()), other = Find(b.View());
    return one != entries_.end() && one == other;
  }
  bool MoveAnswersTaken(TextRef) override { return moveAnswers; }
  MoveResult RenameFile(TextRef from, TextRef to) override {
    const std::string source(from.View()), target(to.View());
    moves.push_back(source + " -> " + target);
    if (appearing.erase(target)) Create(target);
    const auto found = Find(source), taken = Find(target);
    if (taken != entries_.end() && taken != found) return {MoveStatus::TargetTaken, {}};
    if (locked.count(source)) return {MoveStatus::Failed, {Text::FromBytes("locked"), TextCoding::System}};
    if (found == entries_.end()) return {MoveStatus::Failed, {Text::FromBytes("gone"), TextCoding::System}};
    const int number = found->second;
    entries_.erase(found);
    entries_[target] = number;
    if (afterFirstMove) std::exchange(afterFirstMove, nullptr)();
    return {MoveStatus::Moved, {}};
  }
  std::optional<EntryIdentity> Identity(TextRef path) override {
    const auto found = Find(path.View());
    if (found == entries_.end()) return std::nullopt;
    return EntryIdentity{1, static_cast<std::uint64_t>(found->second)};
  }

  std::set<std::string> locked;
  std::set<std::string> appearing;
  bool ignoreCase = false;
  bool moveAnswers = false;  // the move alone tells a taken name
  std::function<void()> afterFirstMove;
  std::vector<std::string> moves;
  int existenceTests = 0;

 private:
  std::map<std::string, int>::iterator Find(std::string_view name) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
      return ignoreCase ? std::equal(name.begin(), name.end(), entry.first.begin(), entry.first.end(),
                                     [](char a, char b) { return std::tolower(a) == std::tolower(b); })
                        : entry.first == name;
    });
  }

  std::map<std::string, int> entries_;
  int lastNumber_ = 0;
};

// A stop asked for once the file system has tried `after` moves.
class StopAfterMoves final : public DropStop {
 public:
  StopAfterMoves(const FakeFileSystem& files, std::size_t after) : files_(files), after_(after) {}
  bool Requested() const override { return files_.moves.size() >= after_; }

 private:
  const FakeFileSystem& files_;
  std::size_t after_;
};

// Each notice's text, in a log of its own or in one that the test shares
// with its other fakes, so that the order of all they heard shows; and each
// notice's caption.
class RecordedNotices final : public CompletionNotice {
 public:
  RecordedNotices() = default;
  explicit RecordedNotices(std::vector<std::string>& log) : log_(&log) {}
  RecordedNotices(const RecordedNotices&) = delete;
  RecordedNotices& operator=(const RecordedNotices&) = delete;

  void Show(const CompletionMessage& text, TextRef caption) override {
    log_->push_back(text.Joined());
    captions.emplace_back(caption.View());
  }
  // Answers with the next of `answers`, 否 once they are spent.
  bool Ask(const CompletionMessage& question, TextRef caption) override {
    Show(question, caption);
    ++asked;
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
  }
  const std::vector<std::string>& Texts() const { return *log_; }
  std::vector<std::string> captions;
  std::vector<bool> answers;
  int asked = 0;

 private:
  std::vector<std::string> own_;
  std::vector<std::string>* log_ = &own_;
};

}  // namespace batch::testing
