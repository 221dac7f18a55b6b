// SPDX-License-Identifier: MIT
#include "app/linux/QtProgram.h"

#include <QWidget>

#include "platform/qt/QtControls.h"
#include "platform/qt/QtDrop.h"
#include "platform/qt/QtDropProgress.h"
#include "tool/MainWindow.h"

namespace batch {

QtProgram::QtProgram(ProcessShell& shell, StartRequest start)
    : stopSignals_([&shell] {
        if (shell.WindowAlive(kMainWindowId))
          reinterpret_cast<QWidget*>(shell.WindowHandle(kMainWindowId))->close();
      }),
      parts_{CreateQtLabel, QtEditBoxes(PasteIntoDropTarget(shell)), QtDropTarget::Create,
             {files_, notice_, kPosixPaths, &stopSignals_},
             [](NativeHandle) { return std::make_unique<QtDropProgress>(); }, &undoFolder_, std::move(start),
             &recentSuffixes_} {
  WireTool(shell, parts_);
}

}  // namespace batch
