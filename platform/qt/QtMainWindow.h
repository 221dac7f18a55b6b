// SPDX-License-Identifier: MIT
#pragma once
// A program window as a Qt top-level widget: fixed size, the caption and
// icon of its description, its controls in place, and the window's own keys
// and focus rules applied before any control sees a key.

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "shell/window/Component.h"
#include "shell/window/WindowDescription.h"

namespace batch {

// The client area a Windows fixed frame leaves inside an outer size (border
// and caption bar, as measured with GetClientRect under Wine): controls are
// placed in client coordinates, so the Linux window has this client size.
inline constexpr int kWindowsFrameWidth = 6;
inline constexpr int kWindowsFrameHeight = 25;

class QtMainWindow final : public QWidget, public NativeWindow {
 public:
  QtMainWindow(const WindowDescription& description, WindowObserver& observer);

  NativeHandle Handle() const override;
  void SetIcons() override;
  void ArrangeControls(std::span<Component* const> topmostFirst) override;
  void Show(ShowState state) override;
  void PostPendingWork() override;
  void Close() override;

  // The outer top-left corner that centres the described outer size on the
  // primary screen, each half rounded toward zero.
  QPoint StartPosition() const;

  // Appends the window's own commands to a context menu (its own, or a
  // control's), each enabled only when it can do something now. Ctrl+Z is
  // shown beside the undo that the key will run: the window's, or the
  // control's own undo of typing, `typingUndo`, if any.
  void AddWindowCommands(QMenu& menu, QAction* typingUndo = nullptr);
  // Appends the recent suffixes, as a submenu whose items put one in the
  // suffix box, and their clearing.
  void AddRecentSuffixes(QMenu& menu);
  // Shows a context menu of the window or of a control, until it is
  // answered. A close that comes meanwhile closes the menu first, and the
  // window once the menu's loop has returned: the control that opened it
  // must outlive that loop.
  void ShowMenu(QMenu& menu, const QPoint& at);

  // An event sent while a batch runs on the window's thread and keeps the
  // loop going from inside: true when it is input for a program window that
  // the window refuses (typing, a click on a control), or a key that it
  // carries out itself (a close).
  static bool RefusedWhileBusy(QObject& receiver, QEvent& event);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // True when the window's rules took the key.
  bool HandleKey(const QKeyEvent& event);
  void FocusControl(ComponentId id, Qt::FocusReason reason);
  ComponentId FocusedControl() const;
  // The control's widget while it exists, or nullptr.
  QWidget* ControlWidget(ComponentId id) const;
  // Gives controls the names and descriptions that their labels make.
  void LabelControlsForScreenReaders();
  // The minimised and maximised states that the caption bar cannot give.
  Qt::WindowStates RefusedStates() const;

  const WindowDescription& description_;
  WindowObserver& observer_;
  // The controls' widgets, in the description's stored order.
  std::vector<std::pair<ComponentId, QPointer<QWidget>>> controls_;
  ComponentId lastFocused_ = 0;
  ShowState requestedState_ = ShowState::Normal;
  QObject* refusedStates_ = nullptr;  // a child
  bool destroyed_ = false;
  int menusOpen_ = 0;
  bool closeAfterMenu_ = false;
};

}  // namespace batch
