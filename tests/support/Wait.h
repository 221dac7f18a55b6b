// SPDX-License-Identifier: MIT
#pragma once
// The one way a test waits for something another thread or process does:
// it asks again every few milliseconds until the answer comes or the time is
// up. Tests wait for a state they can see, never for a length of time.

#include <chrono>
#include <thread>

namespace batch::testing {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPollInterval = 20ms;
// Long enough for a slow Wine start on a busy machine; a test that passes
// never waits for it.
constexpr std::chrono::milliseconds kPatience = 10s;

// Calls `ask` until its answer tests true or `timeout` has passed; returns
// the last answer (a pointer, an optional, a bool...).
template <class Ask>
auto Poll(Ask ask, std::chrono::milliseconds timeout = kPatience) -> decltype(ask()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto answer = ask();
    if (answer || std::chrono::steady_clock::now() >= deadline) return answer;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// Whether `holds` came true within `timeout`.
template <class Condition>
bool WaitUntil(Condition holds, std::chrono::milliseconds timeout = kPatience) {
  return Poll([&] { return static_cast<bool>(holds()); }, timeout);
}

}  // namespace batch::testing
