// SPDX-License-Identifier: MIT
#pragma once
// What the window gives the renaming, as tests and benchmarks stand in for
// it: the typed suffix, and the completion box, whose notices are recorded.

#include <string>
#include <utility>
#include <vector>

#include "rename/RenameDroppedFiles.h"

namespace batch::testing {

// A suffix typed once, read at each drop; the reads are counted.
class TypedSuffix final : public SuffixSource {
 public:
  explicit TypedSuffix(std::string suffix = "png") : suffix_(std::move(suffix)) {}
  Text ReadSuffix() override {
    ++reads;
    return Text::FromBytes(suffix_);
  }
  int reads = 0;

 private:
  std::string suffix_;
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
  const std::vector<std::string>& Texts() const { return *log_; }
  std::vector<std::string> captions;

 private:
  std::vector<std::string> own_;
  std::vector<std::string>* log_ = &own_;
};

}  // namespace batch::testing
