// SPDX-License-Identifier: MIT
// The labels that name and describe a control for screen readers.

#include <gtest/gtest.h>

#include "shell/window/AccessibleLabels.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

TEST(AccessibleLabels, TheSuffixBoxIsNamedByTheLabelBeforeItAndDescribedByTheHint) {
  const WindowDescription main = MainWindowDescription();
  const struct {
    const char* control;
    ComponentId id;
    ControlLabels labels;
  } cases[] = {
      {"编辑框1", kSuffixBoxId, {kSuffixLabelId, kHintLabelId}},
      {"标签2, no focus", kSuffixLabelId, {}},
      {"拖放对象1, no focus", kDropTargetId, {}},
      {"the window itself", kMainWindowId, {}},
      {"no such control", 99, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(AccessibleLabelsOf(main, c.id), c.labels);
  }
}

TEST(AccessibleLabels, OnlyLabelsNeighbouringTheControlCount) {
  WindowDescription window = MainWindowDescription();
  // 拖放对象1, 编辑框1, 标签2, 标签1: a drop target before the box and a label after it.
  std::swap(window.entries[2], window.entries[3]);
  EXPECT_EQ(AccessibleLabelsOf(window, kSuffixBoxId), (ControlLabels{0, kSuffixLabelId}));
  // The box stored last: nothing after it.
  window.entries.push_back(window.entries[2]);
  window.entries.erase(window.entries.begin() + 2);
  EXPECT_EQ(AccessibleLabelsOf(window, kSuffixBoxId), (ControlLabels{kHintLabelId, 0}));
}

}  // namespace
}  // namespace batch
