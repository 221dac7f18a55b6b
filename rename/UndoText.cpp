// SPDX-License-Identifier: MIT
#include "rename/UndoText.h"

#include <cstdio>

namespace batch {
namespace {

// Each group's heading is a printf format with a single %d, which is filled with the group's
// count; an empty group adds nothing, so neither its heading nor its list appears.
void AppendGroup(CompletionMessage& text, const FailureList& group, const char* heading) {
  if (group.Count() == 0) return;
  char line[160];
  std::snprintf(line, sizeof line, heading, static_cast<int>(group.Count()));
  text.Append(line, TextCoding::Own);
  AppendFailures(text, group);
}

}  // namespace

CompletionMessage UndoCompletionText(const UndoOutcome& outcome) {
  char line[96];
  // For example, with back = 3 this line is kUndoDone followed by "已改回原名 3 个。"; the count is shown
  // even when it is 0.
  std::snprintf(line, sizeof line, "%s已改回原名 %lld 个。", kUndoDone, static_cast<long long>(outcome.back));
  CompletionMessage text(line);
  // The dropped group always comes before the kept one, and the give-up question comes after both
  // lists.
  AppendGroup(text, outcome.dropped, "\r\n%d 个未能撤销，已不再记录：\r\n");
  AppendGroup(text, outcome.kept, "\r\n%d 个暂时未能撤销，仍留在记录中，再按 Ctrl+Z 可再试：\r\n");
  if (outcome.retryInVain) {
    text.Append("\r\n\r\n这次仍一个也未能撤销。放弃撤销这些文件和文件夹吗？放弃后，下次撤销更早的一批改名。",
                TextCoding::Own);
  }
  return text;
}

}  // namespace batch
