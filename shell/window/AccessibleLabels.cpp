// SPDX-License-Identifier: MIT
#include "shell/window/AccessibleLabels.h"

namespace batch {
namespace {

ComponentId LabelAt(const WindowDescription& window, std::size_t index) {
  // entries[0] is the window itself, never a label.
  if (index == 0 || index >= window.entries.size()) return 0;
  // An index past the end or at the window's own entry gives 0.
  const ComponentEntry& entry = window.entries[index];
  return entry.Type() == ComponentType::Label ? entry.id : 0;
}

}  // namespace

ControlLabels AccessibleLabelsOf(const WindowDescription& window, ComponentId control) {
  for (std::size_t i = 1; i < window.entries.size(); ++i) {
    if (window.entries[i].id != control) continue;
    // A control found but not taking focus gets no labels.
    if (!window.entries[i].takesFocus) return {};
    // The control at entries[1] has no name, since index 0 never counts. The last entry has no
    // description.
    return {LabelAt(window, i - 1), LabelAt(window, i + 1)};
  }
  return {};
}

}  // namespace batch
