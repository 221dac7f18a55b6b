// SPDX-License-Identifier: MIT
#include "platform/qt/QtMainWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "platform/qt/QtBlockedClose.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtRefusedStates.h"
#include "shell/window/AccessibleLabels.h"
#include "shell/window/BusyInput.h"
#include "shell/window/Keyboard.h"
#include "shell/window/Placement.h"
#include "shell/window/WindowKeys.h"

namespace batch {
namespace {

KeyPress KeyPressOf(const QKeyEvent& event) {
  KeyPress press;
  switch (event.key()) {
    case Qt::Key_Escape: press.key = Key::Escape; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: press.key = Key::Tab; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: press.key = Key::Enter; break;
    case Qt::Key_F1: press.key = Key::F1; break;
    case Qt::Key_Z: press.key = Key::Z; break;
    case Qt::Key_Up: press.key = Key::Up; break;
    case Qt::Key_Down: press.key = Key::Down; break;
    default: break;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  press.ctrl = modifiers & Qt::ControlModifier;
  press.shift = (modifiers & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  press.alt = modifiers & Qt::AltModifier;
  return press;
}

// The caption bar's buttons, as hints to the window manager.
Qt::WindowFlags FlagsOf(const WindowSettings& settings) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (settings.systemMenu) flags |= Qt::WindowSystemMenuHint;
  if (settings.minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
  if (settings.maximiseButton) flags |= Qt::WindowMaximizeButtonHint;
  if (settings.alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

// A program window is a window for screen readers, not a plain pane.
QAccessibleInterface* AccessibleProgramWindow(const QString&, QObject* object) {
  auto* window = dynamic_cast<QtMainWindow*>(object);
  return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

QtMainWindow::QtMainWindow(const WindowDescription& description, WindowObserver& observer)
    : QWidget(nullptr, FlagsOf(description.Settings())), description_(description), observer_(observer) {
  const WindowSettings& settings = description.Settings();
  setWindowTitle(QString::fromLocal8Bit(settings.caption));
  const Rect& outer = description.Window().place;
  const QSize client(outer.width - kWindowsFrameWidth, outer.height - kWindowsFrameHeight);
  settings.frame == FrameStyle::Sizable ? resize(client) : setFixedSize(client);
  FollowTheme(*this, [background = settings.background](QPalette& palette) {
    SetDescribedColour(palette, QPalette::Window, background, kButtonFaceColour);
  });
  setAutoFillBackground(true);
  installEventFilter(this);
  HearClosesOfBlockedWindows();
  static const bool accessibleAsWindow = (QAccessible::installFactory(&AccessibleProgramWindow), true);
  Q_UNUSED(accessibleAsWindow);
}

NativeHandle QtMainWindow::Handle() const {
  return reinterpret_cast<NativeHandle>(static_cast<const QWidget*>(this));
}

void QtMainWindow::SetIcons() { setWindowIcon(ProgramIcon()); }

void QtMainWindow::ArrangeControls(std::span<Component* const> topmostFirst) {
  controls_.clear();
  for (std::size_t i = 0; i < topmostFirst.size(); ++i) {
    auto* widget = reinterpret_cast<QWidget*>(topmostFirst[i]->Handle());
    controls_.emplace_back(description_.entries[i + 1].id, widget);
  }
  // Raising from the bottom up leaves the first one on top.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    if (control->second == nullptr) continue;
    control->second->raise();
    control->second->installEventFilter(this);
  }
  LabelControlsForScreenReaders();
}

void QtMainWindow::LabelControlsForScreenReaders() {
  auto labelWidget = [this](ComponentId id) { return qobject_cast<QLabel*>(ControlWidget(id)); };
  for (const auto& [id, widget] : controls_) {
    if (widget == nullptr) continue;
    const ControlLabels labels = AccessibleLabelsOf(description_, id);
    // The buddy is the control's name and its "labelled by" relation.
    if (QLabel* name = labelWidget(labels.name)) name->setBuddy(widget);
    if (QLabel* description = labelWidget(labels.description)) widget->setAccessibleDescription(description->text());
  }
}

QPoint QtMainWindow::StartPosition() const {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const Point origin = StartOrigin(description_, screen.width(), screen.height());
  return {screen.x() + origin.x, screen.y() + origin.y};
}

void QtMainWindow::Show(ShowState state) {
  requestedState_ = state;
  winId();
  if (refusedStates_ == nullptr) refusedStates_ = new QtRefusedStates(*this, [this] { return RefusedStates(); });
  move(StartPosition());
  FocusControl(FocusOnActivation(description_, 0, false), Qt::OtherFocusReason);
  switch (state) {
    case ShowState::Minimised: showMinimized(); break;
    case ShowState::Maximised: showMaximized(); break;
    case ShowState::Normal: show(); break;
  }
  activateWindow();
}

void QtMainWindow::PostPendingWork() {
  QMetaObject::invokeMethod(this, [this] { observer_.RunPendingWork(); }, Qt::QueuedConnection);
}

void QtMainWindow::Close() { close(); }

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    return HandleKey(static_cast<const QKeyEvent&>(*event));
  }
  return QWidget::eventFilter(watched, event);
}

bool QtMainWindow::HandleKey(const QKeyEvent& event) {
  // No control here claims a key for itself: the one edit box is single-line.
  const KeyOutcome outcome = RunWindowKey(description_, observer_, KeyPressOf(event), false, FocusedControl());
  if (outcome.close) close();
  if (outcome.focus != 0) FocusControl(outcome.focus, Qt::TabFocusReason);
  return outcome.taken;
}

bool QtMainWindow::RefusedWhileBusy(QObject& receiver, QEvent& event) {
  auto* widget = qobject_cast<QWidget*>(&receiver);
  auto* self = widget != nullptr ? dynamic_cast<QtMainWindow*>(widget->window()) : nullptr;
  if (self == nullptr) return false;
  switch (event.type()) {
    case QEvent::KeyPress:
      if (KeyOutcomeWhileBusy(self->description_, KeyPressOf(static_cast<const QKeyEvent&>(event))).close) {
        self->close();
      }
      return true;
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

void QtMainWindow::AddWindowCommands(QMenu& menu, QAction* typingUndo) {
  const char* label = observer_.CommandLabel(WindowCommand::UndoBatch);
  if (label == nullptr) return;
  if (!menu.isEmpty()) menu.addSeparator();
  // The key is shown as Windows shows it; the window's key rules, not the
  // menu, carry it out.
  const CommandState state = observer_.StateOf(description_.Id(), WindowCommand::UndoBatch);
  const QString key = QStringLiteral("\tCtrl+Z");
  std::string named;
  for (const CodedText& piece : state.label) named += piece.text.View();  // one coding on Linux
  QAction* undo = menu.addAction(QString::fromLocal8Bit(state.label.empty() ? label : named.c_str()) +
                                 (state.claimsKey ? key : QString()));
  undo->setEnabled(state.enabled);
  if (typingUndo != nullptr && state.claimsKey) typingUndo->setText(typingUndo->text().section(QLatin1Char('\t'), 0, 0));
  const ComponentId window = description_.Id();
  connect(undo, &QAction::triggered, this, [this, window] { observer_.RunCommand(window, WindowCommand::UndoBatch); });
}

void QtMainWindow::AddRecentSuffixes(QMenu& menu) {
  const char* recentLabel = observer_.CommandLabel(WindowCommand::RecallSuffix);
  const char* clearLabel = observer_.CommandLabel(WindowCommand::ClearRecentSuffixes);
  if (recentLabel == nullptr || clearLabel == nullptr) return;
  if (!menu.isEmpty()) menu.addSeparator();
  const ComponentId window = description_.Id();
  QMenu* recent = menu.addMenu(QString::fromLocal8Bit(recentLabel));
  const std::vector<CodedText> choices = observer_.ChoicesOf(window, WindowCommand::RecallSuffix);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    QAction* choice = recent->addAction(QString::fromLocal8Bit(choices[i].text.View()));
    connect(choice, &QAction::triggered, this,
            [this, window, i] { observer_.Choose(window, WindowCommand::RecallSuffix, i); });
  }
  recent->setEnabled(!choices.empty());
  QAction* clear = menu.addAction(QString::fromLocal8Bit(clearLabel));
  clear->setEnabled(observer_.StateOf(window, WindowCommand::ClearRecentSuffixes).enabled);
  connect(clear, &QAction::triggered, this,
          [this, window] { observer_.RunCommand(window, WindowCommand::ClearRecentSuffixes); });
}

void QtMainWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu;
  AddWindowCommands(menu);
  ShowMenu(menu, event->globalPos());
}

void QtMainWindow::ShowMenu(QMenu& menu, const QPoint& at) {
  ++menusOpen_;
  menu.exec(at);
  if (--menusOpen_ == 0 && closeAfterMenu_) {
    closeAfterMenu_ = false;
    // From the outer loop, once the control's menu handler has returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void QtMainWindow::FocusControl(ComponentId id, Qt::FocusReason reason) {
  if (QWidget* widget = ControlWidget(id)) widget->setFocus(reason);
}

QWidget* QtMainWindow::ControlWidget(ComponentId id) const {
  for (const auto& [control, widget] : controls_) {
    if (control == id && widget != nullptr) return widget;
  }
  return nullptr;
}

ComponentId QtMainWindow::FocusedControl() const {
  const QWidget* focused = focusWidget();
  for (const auto& [control, widget] : controls_) {
    if (widget != nullptr && widget == focused) return control;
  }
  return 0;
}

void QtMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      FocusControl(FocusOnActivation(description_, lastFocused_, ControlWidget(lastFocused_) != nullptr),
                   Qt::ActiveWindowFocusReason);
    } else {
      lastFocused_ = FocusedControl();
    }
  }
  QWidget::changeEvent(event);
}

Qt::WindowStates QtMainWindow::RefusedStates() const {
  const WindowSettings& settings = description_.Settings();
  Qt::WindowStates refused;
  if (!settings.minimiseButton && requestedState_ != ShowState::Minimised) refused |= Qt::WindowMinimized;
  if (!settings.maximiseButton && requestedState_ != ShowState::Maximised) refused |= Qt::WindowMaximized;
  return refused;
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  // During a drop a close waits until the drop and its box are done; the
  // shell then closes the window again. Otherwise it is granted, and the
  // window is then gone for the shell.
  if (!destroyed_ && observer_.HoldClose(description_.Id())) {
    event->ignore();
    return;
  }
  if (menusOpen_ > 0) {
    closeAfterMenu_ = true;
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    event->ignore();
    return;
  }
  event->accept();
  if (!destroyed_) {
    destroyed_ = true;
    controls_.clear();
    observer_.WindowDestroyed(description_.Id());
  }
}

}  // namespace batch
