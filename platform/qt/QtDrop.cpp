// SPDX-License-Identifier: MIT
#include "platform/qt/QtDrop.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>

#include "shell/drop/UriList.h"

namespace batch {

bool QtDraggedData::Offers(DropKind kind) {
  return kind == DropKind::Files && (data_.hasFormat(kUriListType) || data_.hasFormat(kCopiedFilesType));
}

std::optional<Text> QtDraggedData::ReadText(DropKind) { return std::nullopt; }

std::optional<DroppedFiles> QtDraggedData::ReadFileList() {
  // The raw bytes, not QMimeData::urls(): names that are not UTF-8 must
  // keep their exact bytes.
  // Nothing at all is what Qt hands over when the source never delivered
  // (it went away, or gave up): no list, and so no drop to report as done.
  for (const char* type : {kUriListType, kCopiedFilesType}) {
    if (!data_.hasFormat(type)) continue;
    const QByteArray bytes = data_.data(type);
    if (bytes.isEmpty()) return std::nullopt;
    const std::string_view list(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Read straight into the file-list text: a drop of a million files
    // holds its list no more than twice.
    return type == kUriListType ? LocalPathsFromUriList(list, PathsAs::Joined)
                                : LocalPathsFromCopiedFiles(list, PathsAs::Joined);
  }
  return std::nullopt;
}

DropKeys DropKeysOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ControlModifier ? kKeyControl : 0) | (modifiers & Qt::ShiftModifier ? kKeyShift : 0);
}

DropEffects DropEffectsOf(Qt::DropActions actions) {
  return (actions & Qt::CopyAction ? kEffectCopy : 0) | (actions & Qt::MoveAction ? kEffectMove : 0) |
         (actions & Qt::LinkAction ? kEffectLink : 0);
}

Qt::DropAction DropActionOf(DropEffects effect) {
  switch (effect) {
    case kEffectCopy: return Qt::CopyAction;
    case kEffectMove: return Qt::MoveAction;
    case kEffectLink: return Qt::LinkAction;
    default: return Qt::IgnoreAction;
  }
}

QtDropTarget::~QtDropTarget() {
  if (widget_ == nullptr) return;
  widget_->removeEventFilter(this);
  widget_->setAcceptDrops(false);
}

bool QtDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto& drag = static_cast<QDragMoveEvent&>(*event);
      DropEffects effect = DropEffectsOf(drag.possibleActions());
      if (event->type() == QEvent::DragEnter) {
        QtDraggedData data(*drag.mimeData());
        DragEnter(data, DropKeysOf(drag.modifiers()), effect);
      } else {
        DragOver(DropKeysOf(drag.modifiers()), effect);
      }
      drag.setDropAction(DropActionOf(effect));
      // A drag of a file list is taken in on entry even while its keys choose
      // nothing, so that the moves keep coming and other keys still can.
      const bool entering = event->type() == QEvent::DragEnter;
      drag.setAccepted(entering ? Accepting() : effect != kEffectNone);
      return true;
    }
    case QEvent::DragLeave:
      DragLeave();
      return true;
    case QEvent::Drop: {
      // The keyboard stays with the drag's source, a file manager most
      // often; the window asks for it, so that its box and the keys after
      // it (Ctrl+Z) are the tool's.
      widget_->window()->activateWindow();
      auto& drop = static_cast<QDropEvent&>(*event);
      QtDraggedData data(*drop.mimeData());
      DropEffects effect = DropEffectsOf(drop.possibleActions());
      const bool taken = Drop(data, DropKeysOf(drop.modifiers()), effect);
      drop.setDropAction(taken ? DropActionOf(effect) : Qt::IgnoreAction);
      drop.setAccepted(taken);
      return true;
    }
    default:
      return false;
  }
}

namespace {

// Qt's Wayland plugin ends every drop with the action agreed while dragging,
// even one that the target refused; elsewhere the source hears the refusal.
bool RefusalReachesSource() { return QGuiApplication::platformName() != QLatin1String("wayland"); }

}  // namespace

std::unique_ptr<Component> QtDropTarget::Create(const ComponentContext& context) {
  const std::optional<DropTargetSettings> settings = DropTargetSettingsOf(context.entry);
  if (!settings) return nullptr;
  return std::make_unique<QtDropTarget>(*settings, context.events, context.entry.id, RefusalReachesSource());
}

bool QtDropTarget::RegisterWithPlatform(NativeHandle window) {
  auto* widget = reinterpret_cast<QWidget*>(window);
  if (widget == nullptr) return false;
  widget_ = widget;
  widget->setAcceptDrops(true);
  widget->installEventFilter(this);
  return true;
}

}  // namespace batch
