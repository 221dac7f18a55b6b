// SPDX-License-Identifier: MIT
#include "tests/filesystems/FolderWatch.h"

#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace batch::testing {

FolderWatch::FolderWatch(const std::string& folder) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (inotify_ < 0 ||
      inotify_add_watch(inotify_, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0)
    throw std::runtime_error("cannot watch " + folder);
}

FolderWatch::~FolderWatch() { close(inotify_); }

bool FolderWatch::ReadAvailable() {
  alignas(inotify_event) char buffer[64 * 1024];
  const ssize_t size = read(inotify_, buffer, sizeof buffer);
  if (size <= 0) return false;
  for (const char* at = buffer; at < buffer + size;) {
    const auto* event = reinterpret_cast<const inotify_event*>(at);
    if (event->len > 0) pending_.push_back(((event->mask & (IN_CREATE | IN_MOVED_TO)) ? "+" : "-") +
                                           std::string(event->name));
    at += sizeof(inotify_event) + event->len;
  }
  return true;
}

std::optional<std::string> FolderWatch::Next(std::chrono::milliseconds timeout) {
  // Waits on the descriptor, not for a length of time: poll returns as the
  // change arrives.
  pollfd ready{inotify_, POLLIN, 0};
  while (pending_.empty()) {
    if (ReadAvailable()) continue;
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
  }
  std::string next = std::move(pending_.front());
  pending_.erase(pending_.begin());
  return next;
}

std::vector<std::string> FolderWatch::Pending() {
  while (ReadAvailable()) {
  }
  return std::exchange(pending_, {});
}

}  // namespace batch::testing
