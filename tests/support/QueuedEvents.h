// SPDX-License-Identifier: MIT
#pragma once
// The window shell's delivery as a drop target meets it. DeliverLater keeps
// the work until the test runs the window's loop (RunLater), and
// WorkQueuedOrRunning holds from DeliverLater until that work has returned,
// as in the shell itself.
// Every event raised goes to the test's own recorder.

#include <deque>
#include <functional>
#include <span>
#include <utility>

#include "shell/window/Component.h"

namespace batch::testing {

class QueuedEvents final : public EventSink {
 public:
  using Recorder = std::function<void(ComponentId, std::int32_t event, TextRef argument,
                                      std::span<const LeftOutItem> leftOut)>;
  explicit QueuedEvents(Recorder recorder) : recorder_(std::move(recorder)) {}

  void DeliverEvent(ComponentId component, std::int32_t event, TextRef argument,
                    std::span<const LeftOutItem> leftOut) override {
    recorder_(component, event, argument, leftOut);
  }
  void DeliverLater(ComponentId, std::function<void()> delivery) override {
    later_.push_back(std::move(delivery));
  }
  bool WorkQueuedOrRunning() const override { return running_ || !later_.empty(); }

  // What the window's loop does once the platform's notification is over.
  void RunLater() {
    while (!later_.empty()) {
      std::function<void()> delivery = std::move(later_.front());
      later_.pop_front();
      running_ = true;
      delivery();
      running_ = false;
    }
  }

 private:
  Recorder recorder_;
  std::deque<std::function<void()>> later_;
  bool running_ = false;
};

}  // namespace batch::testing
