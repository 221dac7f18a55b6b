// SPDX-License-Identifier: MIT
#pragma once
// The window shell's delivery as a drop target meets it: the shell's own
// queue keeps what DeliverLater hands it until the test runs the window's
// loop (RunLater), and is busy from DeliverLater until that work has
// returned. Every event raised goes to the test's own recorder.

#include <functional>
#include <span>
#include <utility>

#include "shell/window/Component.h"
#include "shell/window/WorkQueue.h"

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
  void DeliverLater(ComponentId, std::function<void()> delivery) override { later_.Push(std::move(delivery)); }
  bool WorkQueuedOrRunning() const override { return later_.QueuedOrRunning(); }

  // What the window's loop does once the platform's notification is over.
  void RunLater() { later_.RunAll(); }

 private:
  Recorder recorder_;
  WorkQueue later_;
};

}  // namespace batch::testing
