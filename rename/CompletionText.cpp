// SPDX-License-Identifier: MIT
#include "rename/CompletionText.h"

#include <cstdio>
#include <string>

namespace batch {

void FailureList::Add(TextRef path, TextRef reason) {
  ++count_;
  if (count_ <= kListed) listed_.push_back({CopyText(path), CopyText(reason)});
}

Text CompletionText(const FailureList& failures) {
  constexpr const char* kDone = "改名完毕！";
  if (failures.Count() == 0) return Text::FromBytes(kDone);

  char line[64];
  std::snprintf(line, sizeof line, "%s\r\n其中 %d 个未能改名。\r\n", kDone,
                static_cast<int>(failures.Count()));
  std::string text = line;
  for (const Failure& failure : failures.Listed()) {
    text.append("\r\n").append(failure.path.View()).append("：").append(failure.reason.View());
  }
  if (const std::int32_t unlisted = failures.Count() - FailureList::kListed; unlisted > 0) {
    std::snprintf(line, sizeof line, "\r\n……另有 %d 个未列出。", static_cast<int>(unlisted));
    text.append(line);
  }
  return Text::FromBytes(text);
}

}  // namespace batch
