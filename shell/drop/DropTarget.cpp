// SPDX-License-Identifier: MIT
#include "shell/drop/DropTarget.h"

#include <cstring>
#include <memory>

#include "shell/drop/FileListText.h"

namespace batch {
namespace {

// The order in which a drag's data is tested on entry...
constexpr DropKind kTestOrder[] = {DropKind::Text, DropKind::Files, DropKind::Url, DropKind::Html};
// ...and the order in which a drop reads it and raises the events.
constexpr DropKind kRaiseOrder[] = {DropKind::Text, DropKind::Html, DropKind::Url, DropKind::Files};

}  // namespace

std::optional<DropTargetSettings> DropTargetSettingsOf(const ComponentEntry& entry) {
  const auto* record = std::get_if<RawSettings>(&entry.settings);
  if (record == nullptr) return std::nullopt;
  return ReadDropTargetSettings(record->bytes);
}

bool DropTarget::RegisterDropWindow(NativeHandle window) {
  if (registered_ != 0) return false;
  registered_ = window;
  return RegisterWithPlatform(window);
}

void DropTarget::DragEnter(DraggedData& data, DropKeys keys, DropEffects& effect) {
  accepting_ = false;
  // While a drop's renames or its box are still to come, a new drag is
  // turned away on entry, and its source hears so at once.
  if (!events_.WorkQueuedOrRunning()) {
    for (DropKind kind : kTestOrder) {
      if (settings_.Accepts(kind) && data.Offers(kind)) {
        accepting_ = true;
        break;
      }
    }
  }
  ChooseEffect(accepting_, keys, effect);
}

void DropTarget::DragOver(DropKeys keys, DropEffects& effect) { ChooseEffect(accepting_, keys, effect); }

void DropTarget::DragLeave() { accepting_ = false; }

bool DropTarget::Drop(DraggedData& data, DropKeys keys, DropEffects& effect) {
  if (ChooseEffect(accepting_ && !events_.WorkQueuedOrRunning(), keys, effect)) {
    for (DropKind kind : kRaiseOrder)
      if (settings_.Accepts(kind)) ReadAndRaise(data, kind);
  }
  return false;
}

bool DropTarget::ChooseEffect(bool accepting, DropKeys keys, DropEffects& effect) const {
  const DropEffects allowed = effect;
  EffectRule(accepting, keys, effect);
  effect = EffectToAgree(effect, allowed, refusalReachesSource_);
  return effect != kEffectNone;
}

bool DropTarget::PasteFiles(DraggedData& clipboard) {
  if (!settings_.Accepts(DropKind::Files) || !clipboard.Offers(DropKind::Files)) return false;
  if (!events_.WorkQueuedOrRunning()) ReadAndRaise(clipboard, DropKind::Files);
  return true;
}

void DropTarget::ReadAndRaise(DraggedData& data, DropKind kind) {
  if (kind != DropKind::Files) {
    if (std::optional<Text> text = data.ReadText(kind)) Raise(kind, *text);
    return;
  }
  std::optional<DroppedFiles> files = data.ReadFileList();
  if (!files) return;
  const Text list = files->fileList ? std::move(*files->fileList) : FileListText(files->paths);
  std::vector<LeftOutItem> leftOut = std::move(files->leftOut);
  // The paths apart go before the list is copied: a big drop holds at most
  // two lists at once.
  files.reset();
  Raise(kind, list, std::move(leftOut));
}

void DropTarget::Raise(DropKind kind, TextRef text, std::vector<LeftOutItem> leftOut) {
  struct Raised {
    Text buffer;
    std::vector<LeftOutItem> leftOut;
  };
  const std::int32_t length = TextLength(text);
  auto raised = std::make_shared<Raised>(
      Raised{Text::Build(length, [&](char* out) { std::memcpy(out, text.Bytes(), length); }), std::move(leftOut)});
  // The data is read now, while the source still holds it; the handler runs
  // once the source has its answer. The event goes to whatever handler the
  // window description binds to it by name: for GotFile of the tool's drop
  // target that is RenameDroppedFiles (tool/MainWindow.cpp), registered
  // under that name by WireTool.
  events_.DeliverLater(id_, [&events = events_, id = id_, event = static_cast<std::int32_t>(kind), raised] {
    events.DeliverEvent(id, event, raised->buffer, raised->leftOut);
  });
}

}  // namespace batch
