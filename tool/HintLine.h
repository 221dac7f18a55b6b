// SPDX-License-Identifier: MIT
#pragma once
// What the line under the suffix box (标签1) says. Its own hint, unless
// paths from the command line wait for Enter (how many, and what to do), or
// a long drop, paste or undo is running (how far it has got). Screen
// readers hear each change, so a running count changes at a calm pace.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "rename/DropProgress.h"
#include "shell/process/ProcessShell.h"

namespace batch {

enum class WorkKind { Rename, Undo };

// "12,345": the count as the line shows it.
std::string GroupedCount(std::int64_t count);
// "已收到 3 个文件，输入新后缀后按回车键改名。"
std::string WaitingText(std::int64_t count);
// "正在改名：12,345 / 160,000", or "正在撤销：…" for an undo.
std::string WorkText(WorkKind kind, std::int64_t done, std::int64_t total);

class HintLine {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  // Between two counts shown, so that a screen reader can finish the last.
  static constexpr Clock::duration kBetweenCounts = std::chrono::seconds(1);

  explicit HintLine(ProcessShell& shell, Now now = &Clock::now) : shell_(shell), now_(std::move(now)) {}

  // How many paths wait for Enter; 0: none, and the line shows its own hint.
  void SetWaiting(std::int64_t count);
  std::int64_t Waiting() const { return waiting_; }
  // How far the running work has got; shown unless the last count is too recent.
  void ShowWork(WorkKind kind, std::int64_t done, std::int64_t total);
  // The work is over: the line says again what it said before.
  void EndWork();

 private:
  void Show(const std::string& text);
  void ShowResting();

  ProcessShell& shell_;
  const Now now_;
  std::int64_t waiting_ = 0;
  bool working_ = false;
  Clock::time_point nextCount_{};
};

// A batch's progress on the platform's own signal (the task bar, the dock),
// which may be none, and on the hint line.
class HintLineProgress final : public DropProgress {
 public:
  HintLineProgress(HintLine& line, WorkKind kind, std::unique_ptr<DropProgress> platform)
      : line_(line), kind_(kind), platform_(std::move(platform)) {}

  void Update(std::int64_t done, std::int64_t total) override;
  void Clear() override;
  void KeepAnswering() override;

 private:
  HintLine& line_;
  const WorkKind kind_;
  const std::unique_ptr<DropProgress> platform_;
};

}  // namespace batch
