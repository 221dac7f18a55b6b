// SPDX-License-Identifier: MIT
// The Linux program: the tool's one window on the Qt desktop.

#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "app/linux/CommandLine.h"
#include "app/linux/QtProgram.h"
#include "platform/qt/QtPlatformProbe.h"
#include "platform/qt/QtProcessPort.h"
#include "platform/qt/QtTranslation.h"
#include "tool/EmbeddedWindowBlock.h"
#include "tool/MainWindow.h"

namespace {

// The tool from its first window to its end, its objects gone on return.
int RunTool(batch::StartRequest start) {
  batch::QtProcessPort platform(batch::EmbeddedWindowBlock());
  batch::ProcessShell shell(platform);
  batch::QtProgram program(shell, std::move(start));
  return shell.RunProgram(batch::kMainWindowId);
}

// The paths as full ones now, while the working directory is still the one
// the program was started in: the start-up moves it to the program's folder.
batch::StartRequest RequestOf(const batch::StartArguments& start) {
  std::error_code unknown;
  const std::string here = std::filesystem::current_path(unknown).native();
  return {.suffix = start.suffix, .files = batch::PosixStartFiles(start.paths, here)};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  batch::StartArguments start = batch::ParseStartArguments(arguments, batch::QtOptions());
  batch::RefuseUnusableSuffix(start, batch::kSuffixBoxBytes);
  if (const auto answered = batch::AnswerCommandLine(start, batch::kSuffixBoxBytes)) return *answered;
  // Qt sees its own options and nothing else, so that it never takes a
  // path for one of them.
  std::vector<std::string> qt_arguments{argv[0]};
  qt_arguments.insert(qt_arguments.end(), start.hostArguments.begin(), start.hostArguments.end());
  std::vector<char*> qt_argv;
  for (std::string& argument : qt_arguments) qt_argv.push_back(argument.data());
  qt_argv.push_back(nullptr);
  int qt_argc = static_cast<int>(qt_arguments.size());
  // Why no window could open, told before Qt tries, in case it fails.
  batch::StartupReports startup_reports(
      batch::DiagnoseStartFailure(batch::ProbeQtPlatforms(qt_argc, qt_argv.data())));
  QApplication application(qt_argc, qt_argv.data());
  startup_reports.PassOn();
  QGuiApplication::setDesktopFileName(BATCH_SUFFIX_APP_ID);
  QCoreApplication::setApplicationVersion(BATCH_SUFFIX_VERSION);
  batch::InstallChineseTranslation(application);
  return batch::LeaveQtApplication(RunTool(RequestOf(start)));
}
