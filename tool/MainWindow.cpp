// SPDX-License-Identifier: MIT
#include "tool/MainWindow.h"

#include <iterator>

namespace batch {
namespace {

// Weight 700 is bold and 400 normal; every label has the same font height.
LabelSettings Label(const char* caption, std::int32_t weight, LineBreaking lines) {
  LabelSettings label;
  label.caption = caption;
  label.font.height = -16;
  label.font.weight = weight;
  label.lines = lines;
  return label;
}

// Every control starts visible; the drop target is hidden after this call.
ComponentEntry Control(ComponentId id, const char* name, Rect place, TypeSettings settings) {
  ComponentEntry entry;
  entry.id = id;
  entry.name = name;
  entry.place = place;
  entry.visible = true;
  entry.settings = std::move(settings);
  return entry;
}

}  // namespace

WindowDescription MainWindowDescription() {
  WindowSettings window;
  window.caption = kMainWindowCaption;
  window.icon = kProgramIcon;

  ComponentEntry main;
  main.id = kMainWindowId;
  main.place = {0, 0, kMainWindowWidth, kMainWindowHeight};
  main.visible = true;
  // Once the window has been created, its handler attaches the drop target. The drop target's own
  // event then carries the dropped files to the rename handler.
  main.events = {{kCreatedEvent, kAttachDropTargetHandler}};
  main.settings = window;

  // The drop target's settings are the 20 record bytes, copied as they stand.
  ComponentEntry drop = Control(kDropTargetId, "拖放对象1", {328, 16, 32, 32},
                                RawSettings{{std::begin(kMainDropTargetRecord),
                                             std::end(kMainDropTargetRecord)}});
  drop.visible = false;
  drop.events = {{kGotFileEvent, kRenameDroppedFilesHandler}};

  EditBoxSettings box;
  // The box holds at most kSuffixBoxBytes bytes in the platform's encoding. It takes the focus, so
  // typed text goes into it at once.
  box.maxBytes = kSuffixBoxBytes;
  ComponentEntry edit = Control(kSuffixBoxId, "编辑框1", {96, 16, 192, 32}, box);
  edit.takesFocus = true;

  // The main window comes first, then the controls. The hint label spans almost the whole width
  // and wraps from its top, because the waiting and progress texts can run longer than its own
  // hint.
  return {{
      std::move(main),
      std::move(drop),
      Control(kSuffixLabelId, "标签2", {8, 16, 80, 32},
              Label("新后缀： .", 700, LineBreaking::SingleLineCentred)),
      std::move(edit),
      Control(kHintLabelId, "标签1", {0, 64, 376, 16},
              Label(kHintCaption, 400,
                    LineBreaking::WordWrapFromTop)),
  }};
}

}  // namespace batch
