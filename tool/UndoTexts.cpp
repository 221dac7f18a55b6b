// SPDX-License-Identifier: MIT
#include "tool/UndoTexts.h"

#include <ctime>
#include <string>

#include "tool/HintLine.h"
#include "tool/MenuText.h"

namespace batch {
namespace {

// "12-13 14:02" in the local time; empty where the time is not known.
std::string LocalTime(std::uint64_t nanoseconds) {
  // A zero time means it is not known; the empty result makes callers leave out the time.
  if (nanoseconds == 0) return {};
  // Whole seconds, truncated: 1999999999 ns gives 1 s.
  const auto seconds = static_cast<std::time_t>(nanoseconds / 1000000000u);
  const std::tm* local = std::localtime(&seconds);
  char text[16];
  // "12-13 14:02" needs 11 bytes plus its terminator, which fits in 16; if strftime fails it
  // returns 0, and the time is then left out.
  if (local == nullptr || std::strftime(text, sizeof text, "%m-%d %H:%M", local) == 0) return {};
  return text;
}

}  // namespace

std::vector<CodedText> UndoItemLabel(const BatchSummary& batch) {
  std::vector<CodedText> label;
  // The fixed texts are in the program's own coding, and the folder's bytes are in the system's
  // coding, so each piece carries its own coding.
  label.push_back({Text::FromBytes("撤销上次改名（"), TextCoding::Own});
  if (batch.severalFolders) {
    label.push_back({Text::FromBytes("多个文件夹"), TextCoding::Own});
  } else {
    // This goes into a menu item, so each '&' in the folder name is doubled and cannot become an
    // access key.
    label.push_back({Text::FromBytes(MenuSafe(batch.folder.View())), TextCoding::System});
  }
  std::string rest = "，" + GroupedCount(batch.count) + " 个";
  if (const std::string time = LocalTime(batch.madeAt); !time.empty()) rest += "，" + time;
  // "(&Z)" makes Z the item's access key.
  label.push_back({Text::FromBytes(rest + "）(&Z)"), TextCoding::Own});
  return label;
}

CompletionMessage UndoQuestion(const BatchSummary& batch) {
  const std::string time = LocalTime(batch.madeAt);
  // With no known time this reads "撤销在"; with one it reads "撤销 12-13 14:02 在".
  CompletionMessage question(("撤销" + (time.empty() ? std::string() : " " + time + " ") + "在").c_str());
  if (batch.severalFolders) {
    question.Append("多个文件夹", TextCoding::Own);
  } else {
    question.Append("“", TextCoding::Own);
    // The folder is not passed through MenuSafe here, because this text is a message and not a
    // menu item.
    question.Append(batch.folder.View(), TextCoding::System);
    question.Append("”", TextCoding::Own);
  }
  question.Append("中改名的 " + GroupedCount(batch.count) + " 个文件和文件夹？", TextCoding::Own);
  return question;
}

}  // namespace batch
