// SPDX-License-Identifier: MIT
#pragma once
// Qt's drag-and-drop in the terms of the portable drop target: the dragged
// QMimeData, Qt's actions and modifiers as effects and keys, and the widget
// that receives the drags once it is registered.

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "shell/drop/DropTarget.h"

namespace batch {

// The MIME type of a Linux file list.
inline constexpr const char* kUriListType = "text/uri-list";
// What GNOME-style file managers copy, alone on some clipboards.
inline constexpr const char* kCopiedFilesType = "x-special/gnome-copied-files";

// Only file lists are known on Linux; the other kinds are never offered.
// Dragged data and the clipboard are read alike.
class QtDraggedData final : public DraggedData {
 public:
  explicit QtDraggedData(const QMimeData& data) : data_(data) {}
  bool Offers(DropKind kind) override;
  std::optional<Text> ReadText(DropKind kind) override;
  std::optional<DroppedFiles> ReadFileList() override;

 private:
  const QMimeData& data_;
};

DropKeys DropKeysOf(Qt::KeyboardModifiers modifiers);
DropEffects DropEffectsOf(Qt::DropActions actions);
Qt::DropAction DropActionOf(DropEffects effect);

// The drop target control on Qt: nothing of it is shown. Once registered
// with a window's handle, the drags over that widget reach it until the
// control goes.
class QtDropTarget final : public QObject, public DropTarget {
 public:
  // Nothing when the stored settings cannot be read: the build then fails.
  static std::unique_ptr<Component> Create(const ComponentContext& context);
  QtDropTarget(const DropTargetSettings& settings, EventSink& events, ComponentId id,
               bool refusalReachesSource)
      : DropTarget(settings, events, id, refusalReachesSource) {}
  ~QtDropTarget() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool RegisterWithPlatform(NativeHandle window) override;

  QPointer<QWidget> widget_;
};

}  // namespace batch
