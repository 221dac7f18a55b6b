// SPDX-License-Identifier: MIT
// The Linux program: the tool's one window on the Qt desktop.

#include <QApplication>

#include "platform/qt/QtProcessPort.h"
#include "platform/qt/QtProgram.h"
#include "platform/qt/QtTranslation.h"
#include "tool/MainWindow.h"

int main(int argc, char** argv) {
  // Qt takes its own options; every other argument is ignored.
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(BATCH_SUFFIX_APP_ID);
  QCoreApplication::setApplicationVersion(BATCH_SUFFIX_VERSION);
  batch::InstallChineseTranslation(application);
  batch::QtProcessPort platform;
  batch::ProcessShell shell(platform);
  batch::QtProgram program(shell);
  return shell.RunProgram(batch::kMainWindowId);
}
