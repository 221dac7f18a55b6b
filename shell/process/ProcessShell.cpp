// SPDX-License-Identifier: MIT
#include "shell/process/ProcessShell.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shell/process/FatalReport.h"
#include "shell/window/DescriptionBlock.h"
#include "text/Storage.h"

namespace batch {
namespace {

// The shell that the free ReportFatalError forwards to; the constructor sets it and the destructor
// clears it.
ProcessShell* current = nullptr;

}  // namespace

void InitGlobals() {}
void ReleaseGlobals() {}

// Forwards to the member of the same name, which never returns. With no shell constructed,
// std::abort ends the process, so the [[noreturn]] promise holds in both cases.
[[noreturn]] void ReportFatalError(TextRef message, std::int32_t code, ComponentId window,
                                   ComponentId component) {
  if (current != nullptr) current->ReportFatalError(message, code, window, component);
  std::abort();
}

ProcessShell::ProcessShell(ProcessPort& platform) : platform_(platform) {
  current = this;
  // Installed before any description is read, so an unreadable block already produces the fatal
  // box.
  InstallFatalReporter(&batch::ReportFatalError);
  // Until a platform supplies the real one, a drop target is an invisible
  // component that never raises anything.
  creators_[ComponentType::DropTarget] = [](const ComponentContext&) {
    return std::make_unique<Component>();
  };
}

ProcessShell::~ProcessShell() {
  // The reporter is removed before current is cleared. That way no text-storage failure reaches a
  // pointer to a destroyed shell.
  InstallFatalReporter(nullptr);
  current = nullptr;
}

void ProcessShell::RegisterHandler(std::string name, EventHandler handler) {
  // Registering a name again replaces the earlier handler. The same holds for component types and
  // commands below.
  handlers_[std::move(name)] = std::move(handler);
}

void ProcessShell::RegisterComponentType(ComponentType type, ComponentCreator create) {
  creators_[type] = std::move(create);
}

void ProcessShell::RegisterCommand(WindowCommand command, CommandHandler handler) {
  commands_[command] = std::move(handler);
}

const char* ProcessShell::CommandLabel(WindowCommand command) {
  const auto handler = commands_.find(command);
  return handler == commands_.end() ? nullptr : handler->second.label;
}

CommandState ProcessShell::StateOf(ComponentId window, WindowCommand command) {
  const auto handler = commands_.find(command);
  // The checks run in this order: suppression, then the window is alive, then a handler is
  // registered. The handler's state function is called only when all three pass. Otherwise the
  // default CommandState is returned.
  if (suppression_ > 0 || !WindowAlive(window) || handler == commands_.end()) return {};
  return handler->second.state();
}

void ProcessShell::RunCommand(ComponentId window, WindowCommand command) {
  // A command runs only when StateOf reports it enabled, which requires a registered handler. So
  // operator[] here finds an existing entry rather than inserting one.
  if (StateOf(window, command).enabled) commands_[command].run();
}

std::vector<CodedText> ProcessShell::ChoicesOf(ComponentId window, WindowCommand command) {
  // An enabled command without a choices function offers an empty list.
  if (!StateOf(window, command).enabled || !commands_[command].choices) return {};
  return commands_[command].choices();
}

void ProcessShell::Choose(ComponentId window, WindowCommand command, std::size_t choice) {
  if (StateOf(window, command).enabled && commands_[command].choose) commands_[command].choose(choice);
}

std::int32_t ProcessShell::RunProgram(ComponentId startWindow) {
  // StartProgram returns only once the loop has ended, or when no window survived the build.
  // exitCode_ keeps 0 unless RunLoop ran.
  StartProgram(startWindow);
  EndProgram();
  return exitCode_;
}

std::int32_t ProcessShell::StartProgram(ComponentId startWindow) {
  InitRuntime();
  InitGlobals();
  RegisterExitRoutine(&ReleaseGlobals);
  // LoadStartWindow needs descriptions_, so InitRuntime must come first.
  LoadStartWindow(startWindow);
  RunMessageLoop();
  return 0;
}

void ProcessShell::InitRuntime() {
  // The flag keeps a second call from initializing drag-and-drop twice. EndProgram shuts it down
  // only when this was done.
  if (!dragDropReady_) {
    platform_.InitializeDragDrop();
    dragDropReady_ = true;
  }
  platform_.EnterProgramFolder();
  auto descriptions = ReadDescriptions(platform_.DescriptionBlock());
  if (!descriptions) ReportFatalError(kDescriptionUnreadable, 0, 0, 0);
  descriptions_ = std::move(*descriptions);
}

void ProcessShell::RegisterExitRoutine(ExitRoutine routine) {
  // Duplicates are ignored. EndProgram calls the routines in the order they were first registered.
  if (std::find(exitRoutines_.begin(), exitRoutines_.end(), routine) == exitRoutines_.end()) {
    exitRoutines_.push_back(routine);
  }
}

void ProcessShell::LoadStartWindow(ComponentId window) {
  const WindowDescription* description = FindDescription(window);
  if (description == nullptr) ReportFatalError(kStartWindowFailed, 0, window, 0);
  // Windows are held through unique_ptr, so a LiveWindow keeps its address while windows_ grows.
  LiveWindow& live = *windows_.emplace_back(std::make_unique<LiveWindow>());
  live.id = window;
  live.description = *description;
  // The window is shown only if it survived every build event and its description asks for it to
  // be visible.
  if (BuildWindow(live.description, live) && live.description.Window().visible) {
    live.native->Show(live.description.Settings().showState);
  }
}

bool ProcessShell::BuildWindow(const WindowDescription& description, LiveWindow& live) {
  // Whatever the window and its controls raise while they come into being
  // reaches no handler.
  ++suppression_;
  // The shell is the observer, so the platform later reports destruction through WindowDestroyed.
  live.native = platform_.CreateProgramWindow(description, *this);
  if (live.native == nullptr) ReportFatalError(kStartWindowFailed, 0, live.id, 0);
  live.alive = true;
  live.native->SetIcons();

  const auto& entries = description.entries;
  // entries[0] is the window itself, so n entries yield n - 1 controls. Creation runs from the
  // last entry down to entry 1, while stacked and components keep stored order. For example, with
  // 4 entries, entries 3, 2 and 1 are created into slots 2, 1 and 0.
  std::vector<Component*> stacked(entries.size() - 1);
  live.components.resize(stacked.size());
  for (std::size_t i = entries.size() - 1; i >= 1; --i) {
    const auto creator = creators_.find(entries[i].Type());
    std::unique_ptr<Component> component;
    if (creator != creators_.end()) {
      component = creator->second({entries[i], description, *live.native, *this});
    }
    // Both a type with no creator and a creator returning nullptr are fatal.
    if (component == nullptr) ReportFatalError(kStartWindowFailed, 0, live.id, 0);
    stacked[i - 1] = component.get();
    live.components[i - 1] = {entries[i].id, std::move(component)};
  }
  live.native->ArrangeControls(stacked);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // A drop target stays hidden whatever its entry says.
    const bool shown = entries[i].visible && entries[i].Type() != ComponentType::DropTarget;
    shown ? stacked[i - 1]->Show() : stacked[i - 1]->Hide();
  }
  // This undoes the increment above, so events raised during construction were dropped. The build
  // events below do reach handlers, unless an outer suppression is still counting.
  --suppression_;

  if (!RaiseBuildEvent(live.id, kCreatedEvent)) return false;
  // Two more notifications follow Created. No handler is bound to them, but
  // a handler of Created may destroy the window, and each of them is a point
  // at which the build stops if it has.
  for (std::int32_t event : kLaterBuildEvents) {
    if (!RaiseBuildEvent(live.id, event)) return false;
  }
  return true;
}

bool ProcessShell::RaiseBuildEvent(ComponentId window, std::int32_t event) {
  // A handler that destroys the window makes WindowDestroyed clear alive. WindowAlive then reports
  // false, and the build stops.
  DeliverEvent(window, event, TextRef(), {});
  return WindowAlive(window);
}

void ProcessShell::RunMessageLoop() {
  // Set before the check, so that from here on destroying the last window posts the quit request.
  // A window destroyed during the build instead skips the loop.
  loopStarted_ = true;
  if (!AnyWindowAlive()) return;
  exitCode_ = platform_.RunLoop();
}

void ProcessShell::WindowDestroyed(ComponentId window) {
  LiveWindow* live = FindLive(window);
  if (live == nullptr) return;
  live->alive = false;
  // The controls go with their window (a drop target withdraws its
  // registration while the window still exists).
  ReleaseControls(*live);
  // Posts quit code 0 once the last live window is gone. Before the loop starts, RunMessageLoop's
  // own check covers this case.
  if (loopStarted_ && !AnyWindowAlive()) platform_.PostQuit(0);
}

void ProcessShell::EndProgram() {
  // The counter is never lowered again, so no event reaches a handler from here on.
  ++suppression_;
  work_.Clear();
  heldCloses_.clear();
  descriptions_.clear();
  // An index loop re-reads the size on each pass and survives reallocation, so a routine that
  // registers another routine still gets it run. Clearing afterwards means a second EndProgram
  // runs none of them.
  for (std::size_t i = 0; i < exitRoutines_.size(); ++i) exitRoutines_[i]();
  exitRoutines_.clear();
  if (!windows_.empty()) {
    for (auto& live : windows_) {
      // Controls go before their native window. Platform resources are released only when a window
      // was ever loaded.
      ReleaseControls(*live);
      live->native.reset();
    }
    windows_.clear();
    platform_.ReleaseWindowResources();
  }
  if (dragDropReady_) {
    platform_.ShutDownDragDrop();
    dragDropReady_ = false;
  }
}

void ProcessShell::ReportFatalError(TextRef message, std::int32_t code, ComponentId window,
                                    ComponentId component) {
  // Raised first, so events arriving while the box is up reach no handler.
  ++suppression_;
  // A failure while the box is up, or while the report cleans up, ends the
  // process at once: there is nothing left to tell the user.
  if (reporting_) platform_.EndProcess(-1);
  reporting_ = true;
  // The text is built while descriptions_ still exists, because EndProgram clears it.
  const FatalText text = BuildFatalText(message, code, window, component, descriptions_);
  platform_.ShowFatalBox(text.bytes, kFatalCaption);
  // Exit routines are dropped, so a fatal end runs none of them.
  exitRoutines_.clear();
  EndProgram();
  platform_.EndProcess(-1);
  std::abort();  // not reached: EndProcess does not return
}

void ProcessShell::DeliverEvent(ComponentId component, std::int32_t event, TextRef argument,
                                std::span<const LeftOutItem> leftOut) {
  if (suppression_ > 0) return;
  const LiveWindow* live = LiveWindowOf(component);
  if (live == nullptr) return;
  // LiveWindowOf already found the component in this description, so Find is non-null here.
  const std::string* name = live->description.Find(component)->HandlerFor(event);
  if (name == nullptr) return;
  const auto handler = handlers_.find(*name);
  // A handler name that is bound but never registered is dropped silently.
  if (handler != handlers_.end()) handler->second(argument, leftOut);
}

void ProcessShell::DeliverLater(ComponentId component, std::function<void()> delivery) {
  LiveWindow* live = LiveWindowOf(component);
  // Work is dropped while events are suppressed or when the component belongs to no live window.
  if (suppression_ > 0 || live == nullptr) return;
  work_.Push(std::move(delivery));
  live->native->PostPendingWork();
}

void ProcessShell::RunPendingWork() {
  if (!work_.RunAll()) return;
  // Held closes run only when RunAll reports true. The list is emptied before any Close, so a
  // close held again during Close lands in a fresh list. Windows destroyed in the meantime are
  // skipped by FindLive.
  for (ComponentId window : std::exchange(heldCloses_, {})) {
    if (LiveWindow* live = FindLive(window)) live->native->Close();
  }
}

bool ProcessShell::HoldClose(ComponentId window) {
  // With no work queued or running, false tells the caller to close at once. A window already held
  // is held only once.
  if (!WorkQueuedOrRunning()) return false;
  if (std::find(heldCloses_.begin(), heldCloses_.end(), window) == heldCloses_.end()) {
    heldCloses_.push_back(window);
  }
  return true;
}

NativeHandle ProcessShell::WindowHandle(ComponentId window) {
  LiveWindow* live = FindLive(window);
  // Fatal with an empty message when the window is not loaded or already destroyed. The reporter
  // does not return, so live is non-null on the next line.
  if (live == nullptr) ReportFatalError(TextRef(), 0, window, 0);
  return live->native->Handle();
}

Text ProcessShell::ComponentText(ComponentId window, ComponentId component) {
  if (Component* control = FindComponent(window, component)) return control->LiveText();
  // A missing window or control is fatal, and both ids go into the report.
  ReportFatalError(TextRef(), 0, window, component);
}

Component* ProcessShell::FindComponent(ComponentId window, ComponentId component) {
  if (LiveWindow* live = FindLive(window)) {
    for (auto& [id, control] : live->components) {
      if (id == component) return control.get();
    }
  }
  return nullptr;
}

void ProcessShell::ReleaseControls(LiveWindow& live) {
  // Each control is reset in stored order before clearing, so destruction order does not depend on
  // clear.
  for (auto& control : live.components) control.second.reset();
  live.components.clear();
}

bool ProcessShell::WindowAlive(ComponentId window) const { return FindLive(window) != nullptr; }

bool ProcessShell::AnyWindowAlive() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const auto& live) { return live->alive; });
}

const WindowDescription* ProcessShell::FindDescription(ComponentId window) const {
  for (const WindowDescription& description : descriptions_) {
    if (description.Id() == window) return &description;
  }
  return nullptr;
}

ProcessShell::LiveWindow* ProcessShell::LiveWindowOf(ComponentId component) {
  for (auto& live : windows_) {
    // Destroyed windows are skipped, and the first live window whose description holds the id
    // wins.
    if (live->alive && live->description.Find(component) != nullptr) {
      return live.get();
    }
  }
  return nullptr;
}

const ProcessShell::LiveWindow* ProcessShell::FindLive(ComponentId window) const {
  for (const auto& live : windows_) {
    if (live->id == window && live->alive) return live.get();
  }
  return nullptr;
}

ProcessShell::LiveWindow* ProcessShell::FindLive(ComponentId window) {
  // Shares the search with the const overload; this is non-const, so the result may be handed out
  // mutable.
  return const_cast<LiveWindow*>(std::as_const(*this).FindLive(window));
}

}  // namespace batch
