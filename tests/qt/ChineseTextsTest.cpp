// SPDX-License-Identifier: MIT
// Qt's own texts in the program read Chinese, as every text of the tool does.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/qt/QtMessageBox.h"
#include "tests/qt/RunningProgram.h"

namespace batch::testing {
namespace {

using ChineseTexts = RunningProgram;

TEST_F(ChineseTexts, TheCompletionBoxSaysQueDing) {
  QString button;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    button = box->button(QMessageBox::Ok)->text();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  QtCompletionNotice().Show("改名完毕！", kCompletionCaption);
  EXPECT_EQ(button, "确定");
}

// Qt's own words for the edit box's menu come from its translation, which
// the program must load: each item then holds Chinese, whatever Qt calls it.
TEST_F(ChineseTexts, TheSuffixBoxMenuIsChinese) {
  const std::unique_ptr<QMenu> menu(SuffixBox().createStandardContextMenu());
  const auto chinese = [](const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
  };
  int items = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++items;
    EXPECT_TRUE(chinese(action->text())) << action->text().toStdString();
  }
  EXPECT_GT(items, 0);
}

}  // namespace
}  // namespace batch::testing
