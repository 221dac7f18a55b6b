// SPDX-License-Identifier: MIT
#include "rename/CompletionText.h"

#include <cstdio>

namespace batch {

void FailureList::Add(CodedRef path, CodedRef reason) {
  // Every failure is counted, even ones whose texts are not kept.
  ++count_;
  if (count_ <= kListed) {
    listed_.push_back({{CopyText(path.text), path.coding}, {CopyText(reason.text), reason.coding}});
  }
}

void CompletionMessage::Append(std::string_view bytes, TextCoding coding) {
  // An empty piece is dropped, so no piece is ever empty.
  if (bytes.empty()) return;
  // A piece in the same coding as the last one is joined onto it; for example, own, own, system
  // gives two pieces.
  if (!pieces_.empty() && pieces_.back().coding == coding) {
    pieces_.back().bytes.append(bytes);
  } else {
    pieces_.push_back({std::string(bytes), coding});
  }
}

std::string CompletionMessage::Joined() const {
  std::string joined;
  for (const Piece& piece : pieces_) joined += piece.bytes;
  return joined;
}

CompletionMessage CompletionText(const FailureList& failures, const char* done, const char* notDone) {
  if (failures.Count() == 0) return done;

  // snprintf cuts a longer line to 95 bytes plus the terminator.
  char line[96];
  std::snprintf(line, sizeof line, "%s\r\n其中 %d 个%s。\r\n", done, static_cast<int>(failures.Count()),
                notDone);
  CompletionMessage text(line);
  AppendFailures(text, failures);
  return text;
}

void AppendFailures(CompletionMessage& text, const FailureList& failures) {
  for (const Failure& failure : failures.Listed()) {
    // The header already ends in CR LF, so this one leaves an empty line before the first failure.
    text.Append("\r\n", TextCoding::Own);
    text.Append(failure.path.text.View(), failure.path.coding);
    text.Append("：", TextCoding::Own);
    text.Append(failure.reason.text.View(), failure.reason.coding);
  }
  // Count 13 with kListed 10 gives 3; a count of ten or less gives zero or less, and no line is
  // added.
  if (const std::int32_t unlisted = failures.Count() - FailureList::kListed; unlisted > 0) {
    char line[96];
    std::snprintf(line, sizeof line, "\r\n……另有 %d 个未列出。", static_cast<int>(unlisted));
    text.Append(line, TextCoding::Own);
  }
}

}  // namespace batch
