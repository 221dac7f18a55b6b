// SPDX-License-Identifier: MIT
// The Linux program: the tool's one window on the Qt desktop.

#include <QApplication>

#include "app/linux/CommandLine.h"
#include "app/linux/QtProgram.h"
#include "platform/qt/QtPlatformProbe.h"
#include "platform/qt/QtProcessPort.h"
#include "platform/qt/QtTranslation.h"
#include "tool/EmbeddedWindowBlock.h"
#include "tool/MainWindow.h"

namespace {

// The tool from its first window to its end, its objects gone on return.
int RunTool() {
  batch::QtProcessPort platform(batch::EmbeddedWindowBlock());
  batch::ProcessShell shell(platform);
  batch::QtProgram program(shell);
  return shell.RunProgram(batch::kMainWindowId);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = batch::AnswerCommandLine(argc, argv)) return *answered;
  // Qt takes its own options; every other argument is ignored.
  // Why no window could open, told before Qt tries, in case it fails.
  batch::StartupReports startup_reports(batch::DiagnoseStartFailure(batch::ProbeQtPlatforms(argc, argv)));
  QApplication application(argc, argv);
  startup_reports.PassOn();
  QGuiApplication::setDesktopFileName(BATCH_SUFFIX_APP_ID);
  QCoreApplication::setApplicationVersion(BATCH_SUFFIX_VERSION);
  batch::InstallChineseTranslation(application);
  return batch::LeaveQtApplication(RunTool());
}
