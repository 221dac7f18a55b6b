// SPDX-License-Identifier: MIT
#include "platform/win32/Win32Label.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Look.h"
#include "platform/win32/Win32WideText.h"
#include "shell/window/DpiScale.h"
#include "shell/window/LabelFit.h"

namespace batch {
namespace {

// Shared by painting and measuring, so the height Fit measures is the height Paint draws;
// DT_NOPREFIX matches the window's SS_NOPREFIX.
UINT DrawFlags(const LabelSettings& settings) {
  UINT flags = DT_NOPREFIX;
  switch (settings.align) {
    case HorizontalAlign::Left: flags |= DT_LEFT; break;
    case HorizontalAlign::Centre: flags |= DT_CENTER; break;
    case HorizontalAlign::Right: flags |= DT_RIGHT; break;
  }
  // A single-line label is centred vertically; any other wraps at word breaks from the top.
  return flags | (settings.lines == LineBreaking::SingleLineCentred ? DT_SINGLELINE | DT_VCENTER
                                                                    : DT_WORDBREAK | DT_TOP);
}

}  // namespace

// The places are kept at their described size, so each DPI change scales from them afresh rather
// than from an already scaled size.
Win32Label::Win32Label(const LabelSettings& settings, const Rect& place, const Rect& windowPlace)
    : settings_(settings), place_(place), windowPlace_(windowPlace), caption_(OwnWideText(settings.caption.c_str())) {}

Win32Label::~Win32Label() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  DeleteObject(font_);
}

std::unique_ptr<Component> Win32Label::Create(const ComponentContext& context) {
  const auto& settings = std::get<LabelSettings>(context.entry.settings);
  std::unique_ptr<Win32Label> label(new Win32Label(settings, context.entry.place, context.window.Window().place));
  HWND parent = reinterpret_cast<HWND>(context.host.Handle());
  const UINT dpi = WindowDpi(parent);
  const Rect at = ScaleForDpi(context.entry.place, static_cast<std::int32_t>(dpi));
  // No prefix: an "&" in the caption is no mnemonic, for the eye nor for the
  // screen reader.
  const DWORD style = WS_CHILD | SS_LEFT | SS_NOPREFIX | (settings.border ? WS_BORDER : 0) |
                      (context.entry.disabled ? WS_DISABLED : 0);
  // The caption is kept wide in caption_, the same text Paint draws and TextHeight measures.
  label->hwnd_ = CreateWindowExW(0, L"STATIC", label->caption_.c_str(), style, at.left, at.top,
                                 at.width, at.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (label->hwnd_ == nullptr) return nullptr;
  label->UseFontFor(dpi);
  SetWindowSubclass(label->hwnd_, &Proc, 0, reinterpret_cast<DWORD_PTR>(label.get()));
  return label;
}

LRESULT CALLBACK Win32Label::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR self) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the paint fills the whole area
    case WM_PAINT:
      reinterpret_cast<Win32Label*>(self)->Paint();
      return 0;
    case kFollowDpi:
      reinterpret_cast<Win32Label*>(self)->UseFontFor(static_cast<UINT>(wParam));
      // The font comes first: Fit measures through TextHeight, which uses font_.
      reinterpret_cast<Win32Label*>(self)->Fit(static_cast<UINT>(wParam));
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &Proc, 0);
      // Clearing hwnd_ makes the destructor's IsWindow check fail, so the window is not destroyed
      // twice.
      reinterpret_cast<Win32Label*>(self)->hwnd_ = nullptr;
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Win32Label::SetCaption(TextRef caption) {
  caption_ = OwnWideText(caption);
  SetWindowTextW(hwnd_, caption_.c_str());
  // dpi_ is the one recorded by the last UseFontFor.
  Fit(dpi_);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Label::Fit(UINT dpi) {
  // Single-line labels never change size.
  if (settings_.lines == LineBreaking::SingleLineCentred) return;
  HWND window = GetParent(hwnd_);
  const auto scale = static_cast<std::int32_t>(dpi);
  const Rect place = ScaleForDpi(place_, scale);
  // The window's described height, scaled at the same DPI as the label's place.
  const std::int32_t windowHeight = ScaleForDpi(windowPlace_, scale).height;
  RECT client, label, outer;
  GetClientRect(window, &client);
  GetClientRect(hwnd_, &label);
  GetWindowRect(window, &outer);
  const LabelFit fit = FitLabel(place, windowHeight, client.right,
                                [this](std::int32_t width) { return TextHeight(width); });
  lineWidth_ = fit.lineWidth;
  // Only a label that grows, or has grown, moves the window's edge: at its
  // described height the window keeps the size it was given.
  if (fit.labelHeight == label.bottom && fit.labelHeight == place.height) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, label.right, fit.labelHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The window keeps its outer width; only its outer height becomes the fitted one.
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, fit.windowHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t Win32Label::TextHeight(std::int32_t width) const {
  HDC dc = GetDC(hwnd_);
  HGDIOBJ previous = SelectObject(dc, font_);
  RECT area{0, 0, width, 0};
  // With DT_CALCRECT nothing is drawn: DrawText moves area.bottom down to the height the wrapped
  // text takes at this width, in the font that Paint selects.
  DrawTextW(dc, caption_.c_str(), -1, &area, DrawFlags(settings_) | DT_CALCRECT);
  // The previous object is put back before the DC is released.
  SelectObject(dc, previous);
  ReleaseDC(hwnd_, dc);
  return area.bottom;
}

void Win32Label::UseFontFor(UINT dpi) {
  dpi_ = dpi;
  HFONT scaled = CreateOwnWordsFont(ScaleForDpi(settings_.font, static_cast<std::int32_t>(dpi)));
  HFONT previous = std::exchange(font_, scaled);
  // Kept by the STATIC too, for whoever asks for the label's font.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // The old font is deleted only after the STATIC was given the new one, so it never holds a
  // deleted font.
  if (previous != nullptr) DeleteObject(previous);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Label::Paint() {
  // Asked at every paint, so that a change of scheme shows at the next one.
  const LabelPaint colours =
      LabelPaintOf(ToRgb(settings_.text), ToRgb(settings_.background), CurrentLabelLook());
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT area;
  GetClientRect(hwnd_, &area);
  RECT lines = area;
  // Text is confined to the width Fit chose, while the background below still fills the whole
  // client area.
  if (lineWidth_ > 0) lines.right = std::min<LONG>(lines.right, lineWidth_);
  SetDCBrushColor(dc, colours.background.value);
  // DC_BRUSH takes the colour set just above, so no brush is created per paint.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  HGDIOBJ previous = SelectObject(dc, font_);
  SetTextColor(dc, colours.text.value);
  // Transparent, so the text does not paint its own background over the fill.
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, caption_.c_str(), -1, &lines, DrawFlags(settings_));
  SelectObject(dc, previous);
  EndPaint(hwnd_, &paint);
}

}  // namespace batch
