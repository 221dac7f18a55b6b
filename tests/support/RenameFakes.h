// SPDX-License-Identifier: MIT
#pragma once
// The completion box, as tests and benchmarks stand in for it: its notices
// are recorded.

#include <string>
#include <utility>
#include <vector>

#include "rename/RenameDroppedFiles.h"

namespace batch::testing {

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
  const std::vector<std::string>& Texts() const { return *log_; }
  std::vector<std::string> captions;

 private:
  std::vector<std::string> own_;
  std::vector<std::string>* log_ = &own_;
};

}  // namespace batch::testing
