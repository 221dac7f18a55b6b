// SPDX-License-Identifier: MIT
// Qt's own texts in the program read Chinese, as every text of the tool does.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTimer>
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

TEST_F(ChineseTexts, TheSuffixBoxMenuIsChinese) {
  const std::unique_ptr<QMenu> menu(SuffixBox().createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);  // without the shortcut
  }
  EXPECT_EQ(texts, (QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));
}

}  // namespace
}  // namespace batch::testing
