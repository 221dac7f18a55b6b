// SPDX-License-Identifier: MIT
#include "shell/window/LabelFit.h"

#include <algorithm>

namespace batch {

LabelFit FitLabel(const Rect& place, std::int32_t windowHeight, std::int32_t clientWidth,
                  const std::function<std::int32_t(std::int32_t width)>& textHeight) {
  const std::int32_t lineWidth = std::max(1, std::min(place.width, clientWidth - place.left));
  // The described height is meant for at least one line, whatever height
  // the platform's font gives a line; only further lines add to it.
  constexpr std::int32_t kOneLine = 1 << 20;
  const std::int32_t room = std::max(place.height, textHeight(kOneLine));
  const std::int32_t growth = std::max(0, textHeight(lineWidth) - room);
  return {lineWidth, place.height + growth, windowHeight + growth};
}

}  // namespace batch
