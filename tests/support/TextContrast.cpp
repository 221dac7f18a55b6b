// SPDX-License-Identifier: MIT
#include "tests/support/TextContrast.h"

#include <algorithm>
#include <map>

#include "shell/window/LabelColours.h"

namespace batch::testing {

double TextContrast(std::span<const Colour> pixels) {
  std::map<std::uint32_t, int> counts;
  for (const Colour& pixel : pixels) ++counts[pixel.value];
  if (counts.empty()) return 1;
  const auto background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first;
  double most = 1;
  for (const auto& [pixel, count] : counts) {
    most = std::max(most, ContrastRatio({Colour::Kind::Rgb, pixel}, {Colour::Kind::Rgb, background}));
  }
  return most;
}

}  // namespace batch::testing
