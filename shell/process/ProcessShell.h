// SPDX-License-Identifier: MIT
#pragma once
// The life of the process: start-up, the window build, the message loop, the
// orderly end, the fatal report, and the delivery of events to the handlers
// that the window description binds.
//
// One instance per process, used on the one thread that does everything.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/process/ProcessPort.h"
#include "shell/window/Component.h"
#include "shell/window/WindowDescription.h"
#include "shell/window/WorkQueue.h"

namespace batch {

using ExitRoutine = void (*)();
using EventHandler = std::function<void(TextRef argument, std::span<const LeftOutItem> leftOut)>;

// A window command as the program carries it out.
struct CommandHandler {
  const char* label = nullptr;  // its menu item, in the program's own words
  std::function<CommandState()> state;
  std::function<void()> run;
  // For a command that offers choices: the choices, and carrying out one.
  std::function<std::vector<CodedText>()> choices = {};
  std::function<void(std::size_t)> choose = {};
};

// The program's global data: this tool has none to set up or release. The
// two stay as the fixed steps of the start and of the exit routines, so that
// a program with global data has its place to set it up and release it.
void InitGlobals();
void ReleaseGlobals();

class ProcessShell final : public EventSink, WindowObserver {
 public:
  // Becomes the process's shell and its fatal reporter.
  explicit ProcessShell(ProcessPort& platform);
  ~ProcessShell() override;
  ProcessShell(const ProcessShell&) = delete;
  ProcessShell& operator=(const ProcessShell&) = delete;

  // Set-up by the program before StartProgram.
  void RegisterHandler(std::string name, EventHandler handler);
  void RegisterComponentType(ComponentType type, ComponentCreator create);
  void RegisterCommand(WindowCommand command, CommandHandler handler);

  // The whole run as the process frame makes it: StartProgram, then
  // EndProgram, each once. Returns the exit code that the quit request
  // carried (0 when the loop did not run).
  std::int32_t RunProgram(ComponentId startWindow);

  // Runs the program's fixed start sequence; returns 0, which is not the
  // exit code.
  std::int32_t StartProgram(ComponentId startWindow);
  void InitRuntime();
  void RegisterExitRoutine(ExitRoutine routine);
  void LoadStartWindow(ComponentId window);
  void RunMessageLoop();
  void EndProgram();
  [[noreturn]] void ReportFatalError(TextRef message, std::int32_t code, ComponentId window,
                                     ComponentId component);

  void DeliverEvent(ComponentId component, std::int32_t event, TextRef argument,
                    std::span<const LeftOutItem> leftOut) override;
  // One piece of work at a time: what is queued while one runs waits for it,
  // and a close asked for meanwhile is carried out once the queue is empty.
  void DeliverLater(ComponentId component, std::function<void()> delivery) override;
  bool WorkQueuedOrRunning() const override { return work_.QueuedOrRunning(); }
  void RunPendingWork() override;
  bool HoldClose(ComponentId window) override;
  // A command without a handler, or asked for while events are suppressed,
  // is disabled and does nothing.
  const char* CommandLabel(WindowCommand command) override;
  CommandState StateOf(ComponentId window, WindowCommand command) override;
  void RunCommand(ComponentId window, WindowCommand command) override;
  std::vector<CodedText> ChoicesOf(ComponentId window, WindowCommand command) override;
  void Choose(ComponentId window, WindowCommand command, std::size_t choice) override;

  // Look-ups for the handlers; asking for what is not loaded is fatal.
  NativeHandle WindowHandle(ComponentId window);
  Text ComponentText(ComponentId window, ComponentId component);
  // A live control of a live window, or nullptr.
  Component* FindComponent(ComponentId window, ComponentId component);

  bool WindowAlive(ComponentId window) const;
  std::int32_t ExitCode() const { return exitCode_; }
  int EventSuppression() const { return suppression_; }
  const std::vector<ExitRoutine>& ExitRoutines() const { return exitRoutines_; }

 private:
  struct LiveWindow {
    ComponentId id = 0;
    // The window's own copy: the descriptions are released at the end
    // before the windows, and a platform window may keep referring to it.
    WindowDescription description;
    std::unique_ptr<NativeWindow> native;
    std::vector<std::pair<ComponentId, std::unique_ptr<Component>>> components;  // stored order
    bool alive = false;
  };

  void WindowDestroyed(ComponentId window) override;
  // The live window whose description holds this component (the window's
  // own entry included), or nullptr.
  LiveWindow* LiveWindowOf(ComponentId component);
  const WindowDescription* FindDescription(ComponentId window) const;
  // The window while it is alive, or nullptr.
  const LiveWindow* FindLive(ComponentId window) const;
  LiveWindow* FindLive(ComponentId window);
  // Steps that may stop the build: false once the window is gone.
  bool BuildWindow(const WindowDescription& description, LiveWindow& live);
  bool RaiseBuildEvent(ComponentId window, std::int32_t event);
  bool AnyWindowAlive() const;
  static void ReleaseControls(LiveWindow& live);

  ProcessPort& platform_;
  std::map<std::string, EventHandler> handlers_;
  std::map<ComponentType, ComponentCreator> creators_;
  std::map<WindowCommand, CommandHandler> commands_;

  bool dragDropReady_ = false;
  std::vector<WindowDescription> descriptions_;
  std::vector<ExitRoutine> exitRoutines_;
  std::vector<std::unique_ptr<LiveWindow>> windows_;
  bool loopStarted_ = false;
  int suppression_ = 0;
  bool reporting_ = false;
  WorkQueue work_;
  std::vector<ComponentId> heldCloses_;
  std::int32_t exitCode_ = 0;
};

}  // namespace batch
