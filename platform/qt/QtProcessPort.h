// SPDX-License-Identifier: MIT
#pragma once
// The process frame on the Qt desktop. The QApplication must exist for as
// long as this port is used.

#include <cstdint>
#include <span>

#include "shell/process/ProcessPort.h"

namespace batch {

// What main() returns once the tool has ended and before the QApplication
// goes: `code`, or on Wayland the process ends here with it (Qt's own
// teardown of the connection can hang there).
[[nodiscard]] std::int32_t LeaveQtApplication(std::int32_t code);

class QtProcessPort final : public ProcessPort {
 public:
  // `descriptionBlock`: the program's window description block, compiled
  // into it; it must outlive the port.
  explicit QtProcessPort(std::span<const std::uint8_t> descriptionBlock) : block_(descriptionBlock) {}
  // Qt's drag-and-drop is ready with the QApplication, before any window is
  // created, and goes only with it, after every window: nothing to do.
  void InitializeDragDrop() override {}
  void ShutDownDragDrop() override {}
  void EnterProgramFolder() override;
  std::span<const std::uint8_t> DescriptionBlock() override { return block_; }
  std::unique_ptr<NativeWindow> CreateProgramWindow(const WindowDescription& window,
                                             WindowObserver& observer) override;
  std::int32_t RunLoop() override;
  void PostQuit(std::int32_t code) override;
  void ShowFatalBox(TextRef text, TextRef caption) override;
  [[noreturn]] void EndProcess(std::int32_t code) override;
  void ReleaseWindowResources() override {}

 private:
  std::span<const std::uint8_t> block_;
};

}  // namespace batch
