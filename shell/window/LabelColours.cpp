// SPDX-License-Identifier: MIT
#include "shell/window/LabelColours.h"

#include <algorithm>
#include <cmath>

namespace batch {
namespace {

double Luminance(Colour rgb) {
  auto linear = [](std::uint32_t channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb.value & 0xFF) + 0.7152 * linear(rgb.value >> 8 & 0xFF) +
         0.0722 * linear(rgb.value >> 16 & 0xFF);
}

}  // namespace

double ContrastRatio(Colour a, Colour b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

LabelPaint LabelPaintOf(Colour text, Colour background, const SystemLabelLook& system) {
  if (system.highContrast) return {system.buttonText, system.face};
  const double described = ContrastRatio(text, background);
  if (described < kLegibleContrast && ContrastRatio(system.buttonText, background) > described) {
    return {system.buttonText, background};
  }
  return {text, background};
}

}  // namespace batch
