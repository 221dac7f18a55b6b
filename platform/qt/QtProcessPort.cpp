// SPDX-License-Identifier: MIT
#include "platform/qt/QtProcessPort.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtMessageBox.h"

namespace batch {
namespace {

// At once, as the platform's own process end: no static clean-up runs while
// Qt's objects are still alive on the stack of main().
[[noreturn]] void EndAtOnce(std::int32_t code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

std::int32_t LeaveQtApplication(std::int32_t code) {
  // Qt 6.4 closes its Wayland connection with two reading threads, and may
  // stop the first just after it was handed a read it never takes back; the
  // second then waits for that read for ever, and the program never ends.
  // Closing the connection only gives memory back and tells the compositor
  // that the client has gone, which the process's end tells it as well.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) EndAtOnce(code);
  return code;
}

void QtProcessPort::EnterProgramFolder() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

std::unique_ptr<NativeWindow> QtProcessPort::CreateProgramWindow(const WindowDescription& window,
                                                          WindowObserver& observer) {
  return std::make_unique<QtMainWindow>(window, observer);
}

std::int32_t QtProcessPort::RunLoop() { return QApplication::exec(); }

void QtProcessPort::PostQuit(std::int32_t code) { QCoreApplication::exit(code); }

void QtProcessPort::ShowFatalBox(TextRef text, TextRef caption) {
  ShowMessageBox(QMessageBox::Critical, text, caption);
}

void QtProcessPort::EndProcess(std::int32_t code) { EndAtOnce(code); }

}  // namespace batch
