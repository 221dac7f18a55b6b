// SPDX-License-Identifier: MIT
#pragma once
// Which labels a screen reader reads for a control. Windows' accessibility
// names a control after the label stacked just above it; the label just
// below it is read as its description, as a hint under a box usually is.

#include "shell/window/WindowDescription.h"

namespace batch {

struct ControlLabels {
  ComponentId name = 0, description = 0;  // 0: none
  friend bool operator==(const ControlLabels&, const ControlLabels&) = default;
};

// For a control that takes the focus: the labels stored right before and
// right after it. Nothing for any other control.
ControlLabels AccessibleLabelsOf(const WindowDescription& window, ComponentId control);

}  // namespace batch
