// SPDX-License-Identifier: MIT
#pragma once
// The controls of a described window as Qt widgets: labels, edit boxes and
// drop targets, each a child of its window.

#include <memory>

#include "shell/drop/DropTarget.h"
#include "shell/window/Component.h"

namespace batch {

std::unique_ptr<Component> CreateQtLabel(const ComponentContext& context);
// Edit boxes whose paste (the keys and the menu's item) first offers the
// files on the clipboard to `pasteFiles`; only text goes into the box.
ComponentCreator QtEditBoxes(FilePaste pasteFiles);

}  // namespace batch
