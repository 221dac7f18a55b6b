// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Look.h"

#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32WideText.h"

namespace batch {

COLORREF ToColorRef(const Colour& colour) {
  return colour.kind == Colour::Kind::System ? GetSysColor(static_cast<int>(colour.value))
                                             : static_cast<COLORREF>(colour.value);
}

SystemLabelLook CurrentLabelLook() {
  HIGHCONTRASTA highContrast{};
  highContrast.cbSize = sizeof highContrast;
  const bool on = SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0) &&
                  (highContrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  return {on, ToRgb(kButtonFaceColour), ToRgb({Colour::Kind::System, COLOR_BTNTEXT})};
}

Win32Brush::Win32Brush(const Colour& colour)
    : brush_(colour.kind == Colour::Kind::System ? GetSysColorBrush(static_cast<int>(colour.value))
                                                 : CreateSolidBrush(ToColorRef(colour))),
      owned_(colour.kind != Colour::Kind::System) {}

Win32Brush::~Win32Brush() {
  if (owned_) DeleteObject(brush_);
}

HFONT CreateDescribedFont(const FontSpec& font) {
  return CreateFontA(font.height, 0, 0, 0, font.weight, font.italic, font.underline, font.strikeOut,
                     static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     static_cast<DWORD>(font.quality), DEFAULT_PITCH | FF_DONTCARE,
                     font.face.empty() ? nullptr : font.face.c_str());
}

HFONT CreateOwnWordsFont(const FontSpec& font) {
  // By the system's locale, not this process's code page, which may be UTF-8
  // on a Chinese system whose default face shows the words.
  if (!font.face.empty() || SystemLocaleCodePage() == kOwnCodePage) return CreateDescribedFont(font);
  return CreateFontW(font.height, 0, 0, 0, font.weight, font.italic, font.underline, font.strikeOut,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, static_cast<DWORD>(font.quality),
                     DEFAULT_PITCH | FF_DONTCARE, L"SimSun");
}

}  // namespace batch
