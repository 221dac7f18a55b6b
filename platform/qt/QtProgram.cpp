// SPDX-License-Identifier: MIT
#include "platform/qt/QtProgram.h"

#include "platform/qt/QtControls.h"
#include "platform/qt/QtDrop.h"
#include "platform/qt/QtDropProgress.h"

namespace batch {

QtProgram::QtProgram(ProcessShell& shell)
    : parts_{CreateQtLabel, CreateQtEditBox, QtDropTarget::Create, files_, notice_, kPosixPaths,
             [](NativeHandle) { return std::make_unique<QtDropProgress>(); }} {
  WireTool(shell, parts_);
}

}  // namespace batch
