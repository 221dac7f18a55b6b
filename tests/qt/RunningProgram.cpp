// SPDX-License-Identifier: MIT
#include "tests/qt/RunningProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tool/MainWindow.h"

namespace batch::testing {

// The timer is a child of `context_`, and `context_` is also the lambda's context object, so
// polling stops when the answerer is destroyed.
BoxAnswerer::BoxAnswerer(std::function<void(const SeenBox&)> onSeen) : onSeen_(std::move(onSeen)) {
  // Polls from the box's own modal loop, which keeps dispatching timers.
  auto* timer = new QTimer(&context_);
  QObject::connect(timer, &QTimer::timeout, &context_, [this] {
    // A modal widget that is not a message box, or no modal widget at all, casts to null, and that
    // tick does nothing.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon(),
                    static_cast<int>(box->buttons().size())});
    if (onSeen_) onSeen_(seen.back());
    // A box with an OK button is clicked as a user would click it; a box without one is closed
    // with result 0.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->done(0);
    }
  });
  timer->start(10);
}

BoxAnswerer::~BoxAnswerer() = default;

// The runtime comes up before the main window loads, and the window must be exposed before any
// test reaches its widgets.
RunningProgram::RunningProgram() {
  shell_.InitRuntime();
  shell_.LoadStartWindow(kMainWindowId);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window()));
}

QWidget& RunningProgram::Window() {
  return *reinterpret_cast<QWidget*>(shell_.WindowHandle(kMainWindowId));
}

QLineEdit& RunningProgram::SuffixBox() { return *Window().findChild<QLineEdit*>(); }

}  // namespace batch::testing
