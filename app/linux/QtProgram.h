// SPDX-License-Identifier: MIT
#pragma once
// The Linux program assembled: the tool wired into a process shell with the
// Qt controls, the Linux files and the Qt completion box.

#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixRecentSuffixFile.h"
#include "platform/posix/PosixUndoFolder.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtStopSignals.h"
#include "shell/process/ProcessShell.h"
#include "tool/WireTool.h"

namespace batch {

class QtProgram {
 public:
  // `start`: what the program was started with.
  explicit QtProgram(ProcessShell& shell, StartRequest start = {});
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

 private:
  PosixFileSystem files_;
  PosixUndoFolder undoFolder_{PosixUndoFolderPath()};
  PosixRecentSuffixFile recentSuffixes_{PosixUndoFolderPath()};
  QtCompletionNotice notice_;
  QtStopSignals stopSignals_;
  PlatformParts parts_;
};

}  // namespace batch
