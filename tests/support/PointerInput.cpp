// SPDX-License-Identifier: MIT
#include "tests/support/PointerInput.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/UnixCommand.h"
#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

std::string Place(POINT at) { return std::to_string(at.x) + " " + std::to_string(at.y); }

void RunXdotool(const std::string& arguments) {
  const std::optional<CommandEnd> done = UnixCommand("xdotool " + arguments).Wait(kPatience);
  ASSERT_TRUE(done && done->exitCode == 0) << (done ? done->output : "xdotool never ended");
}

}  // namespace

void ClickAt(POINT at) { RunXdotool("mousemove " + Place(at) + " click 1"); }

void DragPointer(POINT from, POINT to) {
  // Through a point between, as a hand moves: a frame takes a move only once
  // the pointer has left the spot it was pressed at.
  const POINT between{(from.x + to.x) / 2, (from.y + to.y) / 2};
  RunXdotool("mousemove " + Place(from) + " mousedown 1 mousemove " + Place(between) + " sleep 0.1 mousemove " +
             Place(to) + " sleep 0.1 mouseup 1");
}

std::optional<POINT> CloseButtonOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  for (int y = rect.top + 2; y < rect.top + 40; y += 2) {
    for (int x = rect.right - 2; x > rect.right - 60; --x) {
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 6, y + 4};
    }
  }
  return std::nullopt;
}

}  // namespace batch::testing
