// SPDX-License-Identifier: MIT
#pragma once
// Why a desktop program could not open its window, told from what was known
// before it tried: which window-system platforms it would try, whether each
// one's plugin is installed and whether each one's display answers.

#include <span>
#include <string>

namespace batch {

enum class DisplayState {
  NotNeeded,     // the platform draws without a display (offscreen and the like)
  NotNamed,      // no display is named for it
  NotAnswering,  // one is named, but nothing listens there
  Answering,     // something listens there
};

// One platform, in the order in which it is tried.
struct PlatformFacts {
  std::string name;      // the plugin's key: "wayland", "xcb", ...
  bool pluginInstalled;
  DisplayState display;
  std::string address;   // the display as named, when one is
};

enum class StartFailureKind {
  PluginMissing,   // the platform asked for has no plugin here
  NoDisplay,       // no display is named at all
  DisplayAbsent,   // the display named does not answer
  DisplayRefused,  // the display answers, and still the window could not be opened
};

struct StartFailure {
  StartFailureKind kind;
  std::string platform;  // empty for NoDisplay
  std::string address;   // the display, for DisplayAbsent and DisplayRefused
  std::string package;   // the Debian package that brings a missing plugin; may be empty
};

// The cause once every platform tried has failed. Of several, the one whose
// display went furthest tells the most: a display that answers a platform
// whose plugin is missing is cured by installing the plugin.
StartFailure DiagnoseStartFailure(std::span<const PlatformFacts> tried);

// The Debian 12 package that installs the plugin of a platform, or "".
std::string PackageOfPlatformPlugin(const std::string& platform);

}  // namespace batch
