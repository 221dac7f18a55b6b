// SPDX-License-Identifier: MIT
#include "tests/support/ScreenPixels.h"

#include <cstdint>

#include "tests/support/TextContrast.h"
#include "tests/support/Wait.h"

namespace batch::testing {

std::vector<Colour> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  std::vector<Colour> pixels;
  for (int i = 0; i < width * height; ++i) {
    const auto bgra = static_cast<const std::uint32_t*>(bits)[i];
    pixels.push_back(Colour::FromRgb(bgra >> 16 & 0xFF, bgra >> 8 & 0xFF, bgra & 0xFF));
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

double ShownTextContrast(const RECT& area) {
  double contrast = 1;
  WaitUntil([&] { return (contrast = TextContrast(ScreenPixels(area))) != 1; });
  return contrast;
}

}  // namespace batch::testing
