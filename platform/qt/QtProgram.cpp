#include "platform/qt/QtProgram.h"

#include "platform/qt/QtControls.h"
#include "platform/qt/QtDrop.h"

namespace batch {

QtProgram::QtProgram(ProcessShell& shell)
    : parts_{CreateQtLabel, CreateQtEditBox, QtDropTarget::Create, files_, notice_, kPosixPaths} {
  WireTool(shell, parts_);
}

}  // namespace batch
