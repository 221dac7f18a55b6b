// SPDX-License-Identifier: MIT
#include "shell/process/StartFailure.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace batch {

StartFailure DiagnoseStartFailure(std::span<const PlatformFacts> tried) {
  // An empty list is reported as NoDisplay with no platform.
  if (tried.empty()) return {StartFailureKind::NoDisplay, {}, {}, {}};
  // Later platforms win only by a display that went further; ties keep the
  // first, as Qt tries them in order.
  const auto furthest = std::max_element(tried.begin(), tried.end(), [](const auto& a, const auto& b) {
    // Ranks by enumerator order: NotNeeded, NotNamed, NotAnswering, Answering. max_element keeps
    // the first of equals. So with wayland NotNamed and xcb Answering, xcb is chosen.
    return static_cast<int>(a.display) < static_cast<int>(b.display);
  });
  const PlatformFacts& facts = *furthest;
  // A missing plugin is reported before the display state is considered.
  if (!facts.pluginInstalled)
    return {StartFailureKind::PluginMissing, facts.name, {}, PackageOfPlatformPlugin(facts.name)};
  switch (facts.display) {
    case DisplayState::NotNamed: return {StartFailureKind::NoDisplay, {}, {}, {}};
    case DisplayState::NotAnswering: return {StartFailureKind::DisplayAbsent, facts.name, facts.address, {}};
    case DisplayState::NotNeeded:
    case DisplayState::Answering: break;
  }
  // NotNeeded and Answering both end here. For NotNeeded the address is whatever the facts hold.
  return {StartFailureKind::DisplayRefused, facts.name, facts.address, {}};
}

std::string PackageOfPlatformPlugin(const std::string& platform) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kPackages{{
      {"wayland", "qt6-wayland"},
      {"wayland-egl", "qt6-wayland"},
      {"xcb", "libqt6gui6"},
      {"offscreen", "libqt6gui6"},
      {"minimal", "libqt6gui6"},
      {"linuxfb", "libqt6gui6"},
      {"vkkhrdisplay", "libqt6gui6"},
      {"eglfs", "libqt6opengl6"},
      {"minimalegl", "libqt6opengl6"},
      {"vnc", "qt6-qpa-plugins"},
  }};
  for (const auto& [name, package] : kPackages) {
    // An exact match on the plugin key is required; an unknown key returns an empty string.
    if (name == platform) return std::string(package);
  }
  return {};
}

}  // namespace batch
