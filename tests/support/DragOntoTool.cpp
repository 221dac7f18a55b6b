// SPDX-License-Identifier: MIT
#include "tests/support/DragOntoTool.h"

#include <atomic>
#include <thread>

#include "tests/support/Wait.h"

namespace batch::testing {

DropSeen DragOnto(const RunningTool& tool, IDataObject* data, DWORD allowed, Keys keys) {
  std::atomic<bool> done = false;
  DropSeen seen{};
  const POINT over = tool.ClientPoint(340, 40);
  std::thread source([&] {
    OleInitialize(nullptr);
    seen.drag = DragAndDrop(data, over, allowed, keys.control, keys.shift);
    OleUninitialize();
    done = true;
  });
  // The source hears its answer as soon as the list is read, whatever the
  // renames and the box take: it never waits for the user.
  seen.answeredWithBoxUnanswered = WaitUntil([&] { return done.load(); });
  // A drop that chose an effect was taken in: its box comes.
  if (seen.answeredWithBoxUnanswered && seen.drag.effect != DROPEFFECT_NONE) {
    seen.notice = tool.WaitForBox(kNoticeCaption);
  }
  tool.DismissBox(kNoticeCaption);
  source.join();
  data->Release();
  return seen;
}

}  // namespace batch::testing
