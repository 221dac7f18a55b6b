// SPDX-License-Identifier: MIT
#include "shell/window/Placement.h"

namespace batch {

Point StartOrigin(const WindowDescription& window, std::int32_t screenWidth, std::int32_t screenHeight,
                  std::int32_t dpi) {
  const Rect& place = window.Window().place;
  if (window.Settings().placement == StartPlacement::AsStored) return {place.left, place.top};
  return {(screenWidth - ScaleForDpi(place.width, dpi)) / 2, (screenHeight - ScaleForDpi(place.height, dpi)) / 2};
}

}  // namespace batch
