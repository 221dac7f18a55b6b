// SPDX-License-Identifier: MIT
#include "platform/qt/QtRefusedStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace batch {
namespace {

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

}  // namespace

QtRefusedStates::QtRefusedStates(QWidget& window, std::function<Qt::WindowStates()> refused)
    : QObject(&window), window_(window), refused_(std::move(refused)) {
  window.installEventFilter(this);
  if (OnWayland() && window.windowHandle() != nullptr) {
    connect(window.windowHandle(), &QWindow::windowStateChanged, this, &QtRefusedStates::Requested);
  }
}

void QtRefusedStates::Requested(Qt::WindowState state) {
  if (!(refused_() & state)) return;
  if (state == Qt::WindowMaximized && !window_.minimumSize().isEmpty() &&
      window_.minimumSize() == window_.maximumSize()) {
    // Loosened now, before the compositor's answer comes.
    fixedSize_ = window_.minimumSize();
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else if (state == Qt::WindowMinimized) {
    // Qt takes the window for shown at once; the compositor has hidden it.
    QTimer::singleShot(0, &window_, [this] {
      window_.hide();
      window_.show();
      window_.activateWindow();
    });
  }
}

bool QtRefusedStates::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::WindowStateChange) LeaveRefusedStates();
  // Fixed again only once the compositor has given the window its own size
  // back, in its normal state: until then it may still hold it to another.
  if (event->type() == QEvent::Resize && fixedSize_.isValid() && window_.size() == fixedSize_ &&
      !(window_.windowState() & Qt::WindowMaximized)) {
    window_.setFixedSize(fixedSize_);
    fixedSize_ = QSize();
  }
  return false;
}

void QtRefusedStates::LeaveRefusedStates() {
  const Qt::WindowStates refused = refused_();
  if ((window_.windowState() & refused) == 0) return;
  // Not from inside the change itself.
  QTimer::singleShot(0, &window_, [this, refused] {
    window_.setWindowState(window_.windowState() & ~refused);
    window_.show();
  });
}

}  // namespace batch
