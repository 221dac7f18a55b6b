// SPDX-License-Identifier: MIT
#include "shell/window/Placement.h"

#include <algorithm>

namespace batch {

Point StartOrigin(const WindowDescription& window, std::int32_t screenWidth, std::int32_t screenHeight,
                  std::int32_t dpi) {
  const Rect& place = window.Window().place;
  if (window.Settings().placement == StartPlacement::AsStored) return {place.left, place.top};
  return {(screenWidth - ScaleForDpi(place.width, dpi)) / 2, (screenHeight - ScaleForDpi(place.height, dpi)) / 2};
}

namespace {

// The start of a span of `length` centred on [overStart, overStart +
// overLength), kept within [areaStart, areaStart + areaLength).
std::int32_t CentredSpan(std::int32_t length, std::int32_t overStart, std::int32_t overLength,
                         std::int32_t areaStart, std::int32_t areaLength) {
  const std::int32_t centred = overStart + (overLength - length) / 2;
  const std::int32_t last = areaStart + areaLength - length;
  return std::max(areaStart, std::min(centred, last));
}

}  // namespace

Point CentredOver(const Rect& size, const Rect& over, const Rect& area) {
  return {CentredSpan(size.width, over.left, over.width, area.left, area.width),
          CentredSpan(size.height, over.top, over.height, area.top, area.height)};
}

}  // namespace batch
