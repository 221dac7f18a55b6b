// SPDX-License-Identifier: MIT
#include "tool/HintLine.h"

#include "tool/MainWindow.h"

namespace batch {

// Negative counts show as 0. Commas go in from the right, so earlier positions stay valid:
// "1234567" takes one at 4, giving "1234,567", then one at 1, giving "1,234,567".
std::string GroupedCount(std::int64_t count) {
  std::string digits = std::to_string(count < 0 ? 0 : count);
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits;
}

std::string WaitingText(std::int64_t count) {
  return "已收到 " + GroupedCount(count) + " 个文件，输入新后缀后按回车键改名。";
}

std::string WorkText(WorkKind kind, std::int64_t done, std::int64_t total) {
  return (kind == WorkKind::Undo ? "正在撤销：" : "正在改名：") + GroupedCount(done) + " / " +
         GroupedCount(total);
}

void HintLine::SetWaiting(std::int64_t count) {
  waiting_ = count;
  // While work runs the count is only kept; EndWork shows it once the work is over.
  if (!working_) ShowResting();
}

void HintLine::ShowWork(WorkKind kind, std::int64_t done, std::int64_t total) {
  const Clock::time_point now = now_();
  // A count that comes before nextCount_ is dropped, not queued, so the last one may never show.
  // The first count after resting always shows at once.
  if (working_ && now < nextCount_) return;
  working_ = true;
  Show(WorkText(kind, done, total));
  nextCount_ = now + kBetweenCounts;
}

void HintLine::EndWork() {
  if (!working_) return;
  working_ = false;
  ShowResting();
}

void HintLine::ShowResting() { Show(waiting_ > 0 ? WaitingText(waiting_) : std::string(kHintCaption)); }

void HintLine::Show(const std::string& text) {
  // When the window or its label cannot be found, nothing is shown and the text is lost.
  if (Component* label = shell_.FindComponent(kMainWindowId, kHintLabelId)) label->SetCaption(Text::FromBytes(text));
}

void HintLineProgress::Update(std::int64_t done, std::int64_t total) {
  line_.ShowWork(kind_, done, total);
  // The platform signal may be absent, and then only the hint line follows the work.
  if (platform_ != nullptr) platform_->Update(done, total);
}

void HintLineProgress::Clear() {
  line_.EndWork();
  if (platform_ != nullptr) platform_->Clear();
}

void HintLineProgress::KeepAnswering() {
  if (platform_ != nullptr) platform_->KeepAnswering();
}

}  // namespace batch
