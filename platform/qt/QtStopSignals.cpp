// SPDX-License-Identifier: MIT
#include "platform/qt/QtStopSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace batch {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// What the handler may touch: a flag and a descriptor. Lock-free atomics,
// since the signal may be taken on any of Qt's threads.
std::atomic<bool> stopRequested = false;
std::atomic<int> wakeWriteEnd = -1;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void NoteStopSignal(int) {
  const int saved = errno;
  stopRequested = true;
  const char byte = 0;
  // A full pipe already holds a wake-up; nothing is lost.
  [[maybe_unused]] const ssize_t written = write(wakeWriteEnd, &byte, 1);
  errno = saved;
}

}  // namespace

QtStopSignals::QtStopSignals(std::function<void()> close) : close_(std::move(close)) {
  stopRequested = false;
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  wakeWriteEnd = wake_[1];
  notifier_ = new QSocketNotifier(wake_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QtStopSignals::Woken);

  struct sigaction noting = {};
  noting.sa_handler = NoteStopSignal;
  noting.sa_flags = SA_RESTART;  // the file calls in hand carry on as if nothing came
  sigemptyset(&noting.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&noting.sa_mask, signal);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], nullptr, &before_[i]);
    if (before_[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &noting, nullptr);
  }
}

QtStopSignals::~QtStopSignals() {
  if (notifier_ == nullptr) return;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &before_[i], nullptr);
  delete notifier_;
  wakeWriteEnd = -1;
  ::close(wake_[0]);
  ::close(wake_[1]);
}

bool QtStopSignals::Requested() const { return stopRequested; }

void QtStopSignals::Woken() {
  char bytes[64];
  while (read(wake_[0], bytes, sizeof bytes) > 0) {
  }
  // A box that is open would hold the end until someone answers it.
  if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  close_();
}

}  // namespace batch
