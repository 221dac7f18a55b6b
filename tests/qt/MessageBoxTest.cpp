// SPDX-License-Identifier: MIT
// The completion box on the Qt desktop: every line of it fits on the screen,
// however long the names it lists.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "platform/qt/QtMessageBox.h"

namespace batch {
namespace {

struct ShownBox {
  QString text;
  int width = 0;
  bool textFits = false;  // no word of it is wider than the box's label
};

// Shows the notice and reads the box as it is laid out on the screen.
ShownBox ShowAndRead(const std::string& text) {
  ShownBox shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    shown.text = box->text();
    shown.width = box->frameGeometry().width();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    shown.textFits = label != nullptr && label->minimumSizeHint().width() <= label->width();
    box->accept();
  });
  poll.start(10);
  QtCompletionNotice().Show(text.c_str(), "信息：");
  return shown;
}

TEST(QtCompletionNotice, WrapsLongPathsWithinTheScreen) {
  const std::string folder = "/home/user/照片/2019 年夏天的旅行/从相机导入的原始文件（尚未整理）/";
  std::string unbroken;
  for (int i = 0; i < 19; ++i) unbroken += "IMG_20190801_";
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"a name of ordinary length", "gone.txt"},
      {"a name of 247 characters without a space", unbroken + "long.txt"},
  };
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = "改名完毕！\r\n其中 1 个未能改名。\r\n\r\n" + folder + c.name + "：文件名过长";
    const ShownBox box = ShowAndRead(text);
    EXPECT_LE(box.width, screenWidth);
    EXPECT_TRUE(box.textFits);
    // Only invisible break chances are added: the words read the same.
    QString read = box.text;
    EXPECT_EQ(read.remove(QChar(0x200B)).toStdString(),
              "改名完毕！\n其中 1 个未能改名。\n\n" + folder + c.name + "：文件名过长");
  }
}

}  // namespace
}  // namespace batch
