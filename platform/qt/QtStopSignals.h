// SPDX-License-Identifier: MIT
#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) end the
// program as a close does. The handler only notes the signal and wakes the
// event loop, so that the move in hand always finishes, claim and temporary
// name cleared: a drop then stops before its next path and shows no box,
// and the window is closed from the loop, the way a user closes it.
//
// One per process, while the event loop runs. A signal that the process
// was started ignoring (nohup, a background job) stays ignored.

#include <QObject>
#include <csignal>
#include <functional>

#include "rename/DropStop.h"

class QSocketNotifier;

namespace batch {

class QtStopSignals final : public QObject, public DropStop {
 public:
  // `close` asks the main window to close through its usual route.
  explicit QtStopSignals(std::function<void()> close);
  ~QtStopSignals() override;
  QtStopSignals(const QtStopSignals&) = delete;
  QtStopSignals& operator=(const QtStopSignals&) = delete;

  bool Requested() const override;

 private:
  void Woken();

  std::function<void()> close_;
  int wake_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction before_[3] = {};  // SIGTERM, SIGINT, SIGHUP as they were
};

}  // namespace batch
