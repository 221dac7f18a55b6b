// SPDX-License-Identifier: MIT
// The Linux program with a million paths waiting, more than a command line
// can hold: the line under the suffix box at its longest, for
// scripts/screenshot-start-paths.sh. The paths name nothing on disk.

#include <QApplication>

#include <utility>

#include "app/linux/QtProgram.h"
#include "platform/qt/QtProcessPort.h"
#include "platform/qt/QtTranslation.h"
#include "tool/EmbeddedWindowBlock.h"
#include "tool/MainWindow.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  batch::InstallChineseTranslation(application);
  batch::StartRequest start;
  for (int i = 0; i < 1'000'000; ++i) start.files.paths.push_back(batch::Text::FromBytes("/nowhere/a.txt"));
  batch::QtProcessPort platform(batch::EmbeddedWindowBlock());
  batch::ProcessShell shell(platform);
  batch::QtProgram program(shell, std::move(start));
  return shell.RunProgram(batch::kMainWindowId);
}
