// SPDX-License-Identifier: MIT
#pragma once
// The real program, started up to its shown main window inside the test's
// QApplication, and the test's hands on it: its widgets, and modal boxes
// that are answered as a user would.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/linux/QtProgram.h"
#include "platform/qt/QtProcessPort.h"
#include "shell/process/ProcessShell.h"
#include "tests/support/TempFolder.h"
#include "tool/EmbeddedWindowBlock.h"

namespace batch::testing {

// What a modal box showed before the test pressed its OK button.
struct SeenBox {
  std::string title, text;
  QMessageBox::Icon icon;
  int buttons;
};

// While alive, every modal message box that opens is read, handed to
// `onSeen`, and dismissed.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::function<void(const SeenBox&)> onSeen = {});
  ~BoxAnswerer();
  std::vector<SeenBox> seen;

 private:
  std::function<void(const SeenBox&)> onSeen_;
  QObject context_;
};

// The program's undo records go to a state folder of the test's own, made
// afresh, so that no test meets another's records, nor the user's.
class PrivateStateFolder {
 public:
  PrivateStateFolder() { setenv("XDG_STATE_HOME", folder_.Root().c_str(), 1); }

 private:
  TempFolder folder_;
};

class RunningProgram : public ::testing::Test {
 protected:
  RunningProgram();

  QWidget& Window();
  QLineEdit& SuffixBox();

  PrivateStateFolder state_;
  QtProcessPort platform_{EmbeddedWindowBlock()};
  ProcessShell shell_{platform_};
  QtProgram program_{shell_};
};

}  // namespace batch::testing
