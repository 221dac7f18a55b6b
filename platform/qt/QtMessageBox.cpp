// SPDX-License-Identifier: MIT
#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtRefusedStates.h"

namespace batch {
namespace {

// Qt breaks a line only where a word may end: at spaces, after '/', between
// Chinese characters. A longer run with no such place, such as a long file
// name, would widen the box past the screen and be cut off; a zero-width
// space every kLongestRun characters lets it wrap and shows nothing.
QString WithLineBreakChances(const QString& text) {
  constexpr qsizetype kLongestRun = 40;
  QTextBoundaryFinder chances(QTextBoundaryFinder::Line, text);
  QString shown;
  qsizetype start = 0;
  for (qsizetype end = chances.toNextBoundary(); end > 0; end = chances.toNextBoundary()) {
    for (qsizetype at = start; at < end;) {
      qsizetype next = std::min(at + kLongestRun, end);
      if (next < end && text[next].isLowSurrogate()) ++next;  // never split a character
      if (at > start) shown += QChar(0x200B);
      shown += QStringView(text).sliced(at, next - at);
      at = next;
    }
    start = end;
  }
  return shown;
}

// The program's window on screen, which the box belongs to, or nullptr.
QWidget* ShownProgramWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<QtMainWindow*>(window) != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// A box as narrow as "改名完毕！" leaves its caption bar no room for the
// caption beside the icon and the buttons that the frame draws (Qt's own
// frame on Wayland cuts it to nothing). A strut below the text widens it.
void MakeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  constexpr int kFrameButtonsAndIcon = 160;
  const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kFrameButtonsAndIcon;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

bool ShowMessageBox(QMessageBox::Icon icon, TextRef text, TextRef caption, bool asks) {
  // CR LF is the line break of the portable texts; Qt breaks lines at LF.
  const QString body = QString::fromLocal8Bit(text.Bytes()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A dialog of the program's window: transient for it, so that the window
  // manager or compositor stands it over the window; its caption and a close
  // button, and nothing to minimise or maximise.
  const QPointer<QWidget> window = ShownProgramWindow();
  QMessageBox box(icon, QString::fromLocal8Bit(caption.Bytes()), WithLineBreakChances(body),
                  asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (asks) {
    box.button(QMessageBox::Yes)->setText(QString::fromLocal8Bit("是(&Y)"));
    box.button(QMessageBox::No)->setText(QString::fromLocal8Bit("否(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  MakeRoomForCaption(box);
  box.winId();
  new QtRefusedStates(box, [] { return Qt::WindowMinimized | Qt::WindowMaximized; });
  // Modal as exec() makes it, but in a loop of its own that only the box's
  // answer ends: a box shown afresh after a refused minimise stays up.
  box.setWindowModality(Qt::ApplicationModal);
  QEventLoop answered;
  QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
  box.show();
  answered.exec(QEventLoop::DialogExec);
  // The window manager may hand the keyboard to whatever window lies below
  // the box, often the file manager the files came from: the window asks for
  // it back (where the desktop allows; see the README).
  if (window != nullptr && window->isVisible()) window->activateWindow();
  return !asks || box.clickedButton() == box.button(QMessageBox::Yes);
}

}  // namespace batch
