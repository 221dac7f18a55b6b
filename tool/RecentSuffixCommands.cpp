// SPDX-License-Identifier: MIT
#include "tool/RecentSuffixCommands.h"

#include <memory>
#include <string>

#include "rename/RecentSuffixes.h"
#include "tool/MainWindow.h"
#include "tool/MenuText.h"
#include "tool/SuffixRecall.h"

namespace batch {
namespace {

// Shared by every handler registered below, so the Up/Down steps, the menu and the callback
// returned to the caller all see one list and one recall position.
struct RecentState {
  explicit RecentState(RecentSuffixFile* file) : recent(file) {}
  RecentSuffixes recent;
  SuffixRecall recall;
  // A snapshot taken when the menu opens, so that a choice's index still names the suffix that was
  // shown even if the list has changed since.
  std::vector<Text> offered;  // as the menu showed them
};

// The access key of the n-th item: 1 to 9, then 0 for the tenth.
std::string AccessKey(std::size_t index) {
  // The tenth item, index 9, is labelled "10" with 0 as its access key; every later index also
  // gets "1&0".
  if (index >= 9) return "1&0";
  std::string key = "&";
  // Reached only for indexes 0 to 8, which give the digits '1' to '9'.
  key += static_cast<char>('1' + index);
  return key;
}

std::vector<CodedText> MenuItems(const std::vector<Text>& suffixes) {
  std::vector<CodedText> items;
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    const bool none = suffixes[i].View().empty();
    // The third entry "a&b" becomes "&3 a&&b"; an empty suffix shows kNoSuffixItem instead of a
    // bare access key.
    const std::string item = AccessKey(i) + " " + (none ? std::string(kNoSuffixItem) : MenuSafe(suffixes[i].View()));
    // The fixed item text is in the program's own coding, while the suffix's bytes are marked as
    // system-coded.
    items.push_back({Text::FromBytes(item), none ? TextCoding::Own : TextCoding::System});
  }
  return items;
}

void ShowInBox(ProcessShell& shell, const std::optional<Text>& suffix) {
  if (!suffix) return;
  // With no step to take, or with no box, the box keeps its text.
  if (Component* box = shell.FindComponent(kMainWindowId, kSuffixBoxId)) box->SetLiveText(*suffix);
}

CommandHandler Step(ProcessShell& shell, const std::shared_ptr<RecentState>& state, bool older) {
  return {
      .state = [] { return CommandState{.enabled = true, .claimsKey = true}; },
      .run = [&shell, state, older] {
        // Read at each press, so the recall can tell whether the box still holds what its last
        // step put there.
        const Text typed = shell.ComponentText(kMainWindowId, kSuffixBoxId);
        ShowInBox(shell, older ? state->recall.Older(typed, state->recent) : state->recall.Newer(typed));
      },
  };
}

}  // namespace

std::function<void(TextRef suffix)> WireRecentSuffixes(ProcessShell& shell, RecentSuffixFile* file) {
  const auto state = std::make_shared<RecentState>(file);
  // The menu item and its clearing are enabled only while the list has entries.
  const auto some = [state] { return CommandState{.enabled = !state->recent.List().empty()}; };
  shell.RegisterCommand(WindowCommand::RecallOlderSuffix, Step(shell, state, true));
  shell.RegisterCommand(WindowCommand::RecallNewerSuffix, Step(shell, state, false));
  shell.RegisterCommand(WindowCommand::RecallSuffix, {
      .label = kRecentSuffixesItem,
      .state = some,
      .run = [] {},  // the item only opens its choices
      .choices = [state] {
        state->offered = state->recent.List();
        return MenuItems(state->offered);
      },
      .choose = [&shell, state](std::size_t choice) {
        if (choice >= state->offered.size()) return;
        ShowInBox(shell, CopyText(state->offered[choice]));
        // A picked suffix ends any Up/Down walk, so the next Up starts again from the newest.
        state->recall.StartAfresh();
      },
  });
  shell.RegisterCommand(WindowCommand::ClearRecentSuffixes, {
      .label = kClearRecentSuffixesItem,
      .state = some,
      .run = [state] {
        state->recent.Clear();
        state->recall.StartAfresh();
      },
  });
  return [state](TextRef suffix) {
    state->recent.Add(suffix);
    // A new suffix changes the order, so a walk already under way cannot go on.
    state->recall.StartAfresh();
  };
}

}  // namespace batch
