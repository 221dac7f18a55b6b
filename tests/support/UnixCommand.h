// SPDX-License-Identifier: MIT
#pragma once
// A native Linux command, started by a test under Wine: Wine runs a program
// that is not a Windows one as a plain Linux process. It hands back no
// process handle, so the command's shell leaves its output and exit code in
// files that the test reads once they are there.

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace batch::testing {

struct CommandEnd {
  int exitCode;
  std::string output;  // standard output and error together
};

class UnixCommand {
 public:
  // Runs `command` with /bin/sh, in the background.
  explicit UnixCommand(const std::string& command);

  // How the command ended, or nothing when it has not within `timeout`.
  std::optional<CommandEnd> Wait(std::chrono::milliseconds timeout);

 private:
  TempFolder results_;
};

// The Linux path of a Windows path, quoted for the shell.
std::string UnixPathArgument(const std::string& windowsPath);

}  // namespace batch::testing
