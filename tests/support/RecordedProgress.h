// SPDX-License-Identifier: MIT
#pragma once
// A platform's progress as the tests stand in for it: what it was told, in
// order ("update 3/10", "clear"), and when it was asked to keep answering,
// with a fake clock that the test moves and that a slow paint moves too.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "rename/DropProgress.h"
#include "rename/ProgressPace.h"

namespace batch::testing {

class RecordedProgress final : public DropProgress {
 public:
  void Update(std::int64_t done, std::int64_t total) override {
    log.push_back("update " + std::to_string(done) + "/" + std::to_string(total));
    now += paintTakes;
  }
  void Clear() override { log.push_back("clear"); }
  void KeepAnswering() override { answeredAt.push_back(now); }

  ProgressPace::Now FakeClock() {
    return [this] { return now; };
  }
  std::int64_t Updates() const { return Told("update"); }
  std::int64_t Clears() const { return Told("clear"); }

  ProgressPace::Clock::time_point now;
  std::chrono::milliseconds paintTakes{0};
  std::vector<std::string> log;
  std::vector<ProgressPace::Clock::time_point> answeredAt;

 private:
  std::int64_t Told(const std::string& what) const {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(what); });
  }
};

}  // namespace batch::testing
