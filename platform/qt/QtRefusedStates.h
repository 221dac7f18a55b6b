// SPDX-License-Identifier: MIT
#pragma once
// Keeps a top-level window of fixed size out of the minimised and maximised
// states it refuses, whatever frame offers them.
//
// Some window managers draw minimise and maximise buttons whatever the
// window's hints say (openbox), and so does Qt's own frame on Wayland
// (weston has no frames of its own). Without those buttons in its
// description a window stays as it is, as it would where the buttons are
// missing.
//
// On Wayland a click on such a button is a request to the compositor that
// Qt has sent before the program hears of it, and a window that refuses the
// outcome breaks the protocol or is lost:
//  - maximised, the window must take the size the compositor gives it, or
//    the compositor ends the program ("xdg_surface geometry ... does not
//    match the configured maximized state"); so it takes it for a moment,
//    its controls where they were, and comes back at its own size;
//  - minimised, nothing can bring a window back on a compositor without a
//    task bar (weston), and the protocol has no request to undo it; so the
//    window is shown afresh.

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace batch {

class QtRefusedStates final : public QObject {
 public:
  // `refused` tells, when asked, the states `window` refuses. The window's
  // native window must exist (winId()); this object is its child.
  QtRefusedStates(QWidget& window, std::function<Qt::WindowStates()> refused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A state asked of the window system, before it is granted.
  void Requested(Qt::WindowState state);
  void LeaveRefusedStates();

  QWidget& window_;
  std::function<Qt::WindowStates()> refused_;
  QSize fixedSize_;  // while the window may take any size for a moment
};

}  // namespace batch
