// SPDX-License-Identifier: MIT
#pragma once
// The drop target control, apart from any platform: which dragged data it
// takes, with which effect, and which events a drop raises. Each platform
// derives the control that registers a window with its drag-and-drop and
// turns the platform's notifications into calls of these methods.

#include <functional>
#include <optional>

#include "shell/drop/DropTargetSettings.h"
#include "shell/drop/EffectRule.h"
#include "shell/window/Component.h"
#include "text/DroppedFiles.h"
#include "text/Text.h"

namespace batch {

// The data being dragged, as the platform offers and delivers it.
class DraggedData {
 public:
  virtual ~DraggedData() = default;
  // Whether the data says it has this kind; asks nothing else.
  virtual bool Offers(DropKind kind) = 0;
  // The delivered bytes of a text-like kind (Text, Html, Url); nothing when
  // the data does not deliver them.
  virtual std::optional<Text> ReadText(DropKind kind) = 0;
  // A delivered file list; nothing when the data does not deliver one.
  virtual std::optional<DroppedFiles> ReadFileList() = 0;
};

// Offers the files on the clipboard to a drop target, for a paste; false
// when there are none to take, and the paste is then an ordinary one.
using FilePaste = std::function<bool(DraggedData& clipboard)>;

// The switches stored with a drop target's entry; nothing when they cannot be
// read, and the control then cannot be made.
std::optional<DropTargetSettings> DropTargetSettingsOf(const ComponentEntry& entry);

class DropTarget : public Component {
 public:
  // Its events go to `events` as this control's, numbered as the kinds are.
  // `refusalReachesSource`: false where the platform tells a drag source
  // the effect agreed while dragging even of a refused drop (Qt on
  // Wayland); such a target never agrees to a move (`EffectToAgree`).
  DropTarget(const DropTargetSettings& settings, EventSink& events, ComponentId id,
             bool refusalReachesSource = true)
      : settings_(settings), events_(events), id_(id), refusalReachesSource_(refusalReachesSource) {}

  // Only the first call asks the platform; the window is kept even when the
  // platform refuses, so every later call is false.
  bool RegisterDropWindow(NativeHandle window);
  NativeHandle RegisteredWindow() const { return registered_; }

  // The notifications of one drag; `effect` is in/out as in EffectRule.
  // The kinds are tested once, on entry, and that answer holds for the drag.
  void DragEnter(DraggedData& data, DropKeys keys, DropEffects& effect);
  void DragOver(DropKeys keys, DropEffects& effect);
  void DragLeave();
  // Reads every switched-on kind that is delivered and raises its event,
  // in order, from the window's loop once the source has been answered.
  // While earlier events are still to run, a drop is refused like any drag
  // the target does not take. Returns whether the source may take the drop
  // as done: never, because a source that took it as done would delete what
  // the user "moved" here, and this target copies nothing.
  [[nodiscard]] bool Drop(DraggedData& data, DropKeys keys, DropEffects& effect);

  // Files pasted from the clipboard, for people who cannot drag: taken as a
  // drop of the same list would be, and raised from the window's loop. True
  // when the clipboard offers a file list and files are switched on: then
  // none of it may reach the suffix box as text, also while an earlier drop
  // is still running, when the paste is simply not taken.
  bool PasteFiles(DraggedData& clipboard);

  bool Accepting() const { return accepting_; }
  DropTargetSettings& Settings() { return settings_; }

 protected:
  // Makes `window` the platform's drop receiver for this target.
  virtual bool RegisterWithPlatform(NativeHandle window) = 0;

 private:
  // Copies the text into a buffer of exactly its length plus one, which is
  // released as soon as the handler is done: the handler only borrows it,
  // and the left-out items beside it.
  void Raise(DropKind kind, TextRef text, std::vector<LeftOutItem> leftOut = {});
  void ReadAndRaise(DraggedData& data, DropKind kind);
  // The effect rule, and then what may be agreed with the source; true when
  // an effect remains.
  bool ChooseEffect(bool accepting, DropKeys keys, DropEffects& effect) const;

  DropTargetSettings settings_;
  EventSink& events_;
  ComponentId id_;
  NativeHandle registered_ = 0;
  bool refusalReachesSource_;
  bool accepting_ = false;
};

}  // namespace batch
