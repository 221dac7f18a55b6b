// SPDX-License-Identifier: MIT
#pragma once
// What the window shell asks of a live window and of its controls. Each
// platform supplies the window and one creator per control type; a creator
// may refuse, and a refusal fails the window build.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "text/DroppedFiles.h"
#include "shell/window/WindowDescription.h"
#include "text/Text.h"
#include "text/TextCoding.h"

namespace batch {

// A platform's identity of a window (HWND, widget pointer); 0 for none.
using NativeHandle = std::uintptr_t;

class Component {
 public:
  virtual ~Component() = default;
  virtual NativeHandle Handle() const { return 0; }
  // Shows the control without activating it, or hides it.
  virtual void Show() {}
  virtual void Hide() {}
  // The control's live text (empty for controls without one).
  virtual Text LiveText() { return {}; }
  // The control's own undo of typing forgets what came before: after a
  // batch, undoing typing never brings back text from before it.
  virtual void StartUndoAfresh() {}
  // What a screen reader says of the control beyond its name, where the
  // platform lets a program say it.
  virtual void SetAccessibleDescription(TextRef) {}
  // Shows another caption, in the program's own words; screen readers hear
  // of the change.
  virtual void SetCaption(TextRef) {}
  // Puts text in as the user would by typing or pasting it, held to the
  // control's own limit; in the platform's encoding, as LiveText.
  virtual void SetLiveText(TextRef) {}
};

// How a component raises one of its events. The argument belongs to the
// caller; a handler reads it during the call only. Beside a drop's file list
// go the dragged items that could not be put into it; other events have none.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void DeliverEvent(ComponentId component, std::int32_t event, TextRef argument,
                            std::span<const LeftOutItem> leftOut) = 0;
  // Runs `delivery` from the loop of the component's window, once the
  // platform notification in hand has been answered: a drag source is not
  // kept waiting for the renames and the box. Without a loop, at once.
  virtual void DeliverLater(ComponentId, std::function<void()> delivery) { delivery(); }
  // True from DeliverLater until that delivery has returned.
  virtual bool WorkQueuedOrRunning() const { return false; }
};

class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual NativeHandle Handle() const = 0;
  virtual void SetIcons() = 0;
  // The controls in stacking order, topmost first, which is the stored order
  // of the description's controls; the window keeps them for moving the
  // focus until it is destroyed.
  virtual void ArrangeControls(std::span<Component* const> topmostFirst) = 0;
  virtual void Show(ShowState state) = 0;
  // Asks the window's own loop to call WindowObserver::RunPendingWork.
  virtual void PostPendingWork() = 0;
  // Closes the window by the route its close button takes.
  virtual void Close() = 0;
};

// The window's own commands, beside its controls' own: a key and a menu item
// of the window reach them.
enum class WindowCommand {
  UndoBatch,      // take the last drop or paste back (Ctrl+Z)
  RenameWaiting,  // rename the paths the program was started with (Enter)
};

struct CommandState {
  bool enabled = false;    // the menu item can be chosen
  bool claimsKey = false;  // its key is the command's, not the focused control's
  // The menu item's text now, in pieces read in their own codings; empty:
  // the command's fixed label.
  std::vector<CodedText> label = {};
};

// Told by the platform when a live window has been destroyed.
class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void WindowDestroyed(ComponentId window) = 0;
  // Runs what DeliverLater queued, then the closes held meanwhile; called
  // when the message that PostPendingWork posted is taken, by whichever loop
  // takes it (a modal box's own too).
  virtual void RunPendingWork() = 0;
  // Asked before a window closes: true when the close must wait until the
  // pending work is done, after which the observer carries it out.
  virtual bool HoldClose(ComponentId window) = 0;
  // The menu item of the window's command, in the program's own words; null
  // when the program has no such command.
  virtual const char* CommandLabel(WindowCommand) { return nullptr; }
  // What the window's command can do now, and carrying it out.
  virtual CommandState StateOf(ComponentId, WindowCommand) { return {}; }
  virtual void RunCommand(ComponentId, WindowCommand) {}
};

struct ComponentContext {
  const ComponentEntry& entry;
  const WindowDescription& window;
  NativeWindow& host;
  EventSink& events;
};

// Creates one control, or returns nullptr when it cannot be created.
using ComponentCreator = std::function<std::unique_ptr<Component>(const ComponentContext&)>;

}  // namespace batch
