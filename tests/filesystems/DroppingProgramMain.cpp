// SPDX-License-Identifier: MIT
// The Linux program as its own main makes it, given one drop: the suffix
// and the paths on the command line are typed and dragged onto its window
// as soon as its loop runs. A test sends it signals during the drop.
//   dropping_program SUFFIX PATH...

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/linux/QtProgram.h"
#include "platform/qt/QtProcessPort.h"
#include "tool/EmbeddedWindowBlock.h"
#include "tool/MainWindow.h"

namespace {

void DragOnto(QWidget& window, const QMimeData& data) {
  const QPointF centre = window.rect().center();
  const Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(centre.toPoint(), allowed, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  QDropEvent drop(centre, allowed, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  batch::QtProcessPort platform(batch::EmbeddedWindowBlock());
  batch::ProcessShell shell(platform);
  batch::QtProgram program(shell);

  QMimeData dragged;
  QList<QUrl> urls;
  for (int i = 2; i < argc; ++i) urls.push_back(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
  dragged.setUrls(urls);
  QTimer::singleShot(0, [&] {
    auto& window = *reinterpret_cast<QWidget*>(shell.WindowHandle(batch::kMainWindowId));
    window.findChild<QLineEdit*>()->setText(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    DragOnto(window, dragged);
  });
  return shell.RunProgram(batch::kMainWindowId);
}
