// SPDX-License-Identifier: MIT
#pragma once
// What can be learnt, before Qt starts, about the window-system platforms Qt
// will try: the ones asked for (-platform, QT_QPA_PLATFORM) or Qt's own
// choice, whether their plugins are installed and whether their displays
// answer. Nothing is loaded and no window-system connection is made.

#include <vector>

#include "shell/process/StartFailure.h"

namespace batch {

std::vector<PlatformFacts> ProbeQtPlatforms(int argc, char** argv);

}  // namespace batch
