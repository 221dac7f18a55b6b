// SPDX-License-Identifier: MIT
// A drag source of the test suite, native wherever Qt runs (on Wayland with
// QT_QPA_PLATFORM=wayland): a plain red window that, when pressed, drags the
// paths given as text/uri-list, allowing copy, move and link, or only those
// that --actions names. When the drag has ended it prints "ended action
// NAME" (none, copy, move or link) and exits with code 0; exit code 1 when
// no drag ended within --timeout seconds.
//   wayland-drag [--timeout SECONDS] [--actions copy,move,link] PATH...

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

const char* ActionName(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction: return "copy";
    case Qt::MoveAction: return "move";
    case Qt::LinkAction: return "link";
    default: return "none";
  }
}

class DragSource final : public QWidget {
 public:
  DragSource(QList<QUrl> urls, Qt::DropActions allowed)
      : QWidget(nullptr, Qt::FramelessWindowHint), urls_(std::move(urls)), allowed_(allowed) {
    setFixedSize(160, 80);
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(red);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* dragged = new QMimeData;
    dragged->setUrls(urls_);
    QDrag drag(this);
    drag.setMimeData(dragged);
    const Qt::DropAction action = drag.exec(allowed_);
    std::printf("ended action %s\n", ActionName(action));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }

 private:
  QList<QUrl> urls_;
  Qt::DropActions allowed_;
};

Qt::DropActions ActionsNamed(const QString& names) {
  Qt::DropActions actions;
  for (const QString& name : names.split(QLatin1Char(','))) {
    if (name == QLatin1String("copy")) actions |= Qt::CopyAction;
    if (name == QLatin1String("move")) actions |= Qt::MoveAction;
    if (name == QLatin1String("link")) actions |= Qt::LinkAction;
  }
  return actions;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  int timeout = 30;
  Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  while (arguments.size() >= 2 && arguments.front().startsWith(QLatin1String("--"))) {
    if (arguments.front() == QLatin1String("--timeout")) timeout = arguments.at(1).toInt();
    if (arguments.front() == QLatin1String("--actions")) allowed = ActionsNamed(arguments.at(1));
    arguments = arguments.mid(2);
  }
  QList<QUrl> urls;
  for (const QString& path : arguments) urls << QUrl::fromLocalFile(path);
  DragSource source(urls, allowed);
  source.show();
  QTimer::singleShot(timeout * 1000, [] {
    std::fputs("no drag ended in time\n", stderr);
    QCoreApplication::exit(1);
  });
  return QApplication::exec();
}
