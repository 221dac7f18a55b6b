// SPDX-License-Identifier: MIT
#pragma once
// The description's colours and fonts as GDI colours, brushes and fonts, and
// what the system's colour scheme says about them.

#include <windows.h>

#include "shell/window/LabelColours.h"
#include "shell/window/WindowDescription.h"

namespace batch {

COLORREF ToColorRef(const Colour& colour);
// A system colour slot made the RGB value it has now.
inline Colour ToRgb(const Colour& colour) { return {Colour::Kind::Rgb, ToColorRef(colour)}; }

// The high-contrast switch and the button colours of the scheme in force.
SystemLabelLook CurrentLabelLook();

// A brush of one colour; system colours use the shared system brushes, which
// are never deleted.
class Win32Brush {
 public:
  explicit Win32Brush(const Colour& colour);
  ~Win32Brush();
  Win32Brush(const Win32Brush&) = delete;
  Win32Brush& operator=(const Win32Brush&) = delete;
  HBRUSH Get() const { return brush_; }

 private:
  HBRUSH brush_;
  bool owned_;
};

// A font as a description gives it; nullptr for no own font.
HFONT CreateDescribedFont(const FontSpec& font);
// The same for a font that shows the tool's own Chinese words. Where the
// description names no face, the system's default face is kept on a Chinese
// (code page 936) system, and elsewhere SimSun is named, the face that
// Chinese Windows takes by default: every Windows since 7 has it, whatever
// its language, and its characters fill the full cell height as they do on
// a Chinese system, so the labels keep their look and fit their heights.
// A default face would have no Chinese characters on a Western or Japanese
// system.
HFONT CreateOwnWordsFont(const FontSpec& font);

}  // namespace batch
