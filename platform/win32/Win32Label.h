// SPDX-License-Identifier: MIT
#pragma once
// A label: fills its area with its background colour, then draws its caption
// in its own font and text colour; no border. It is a STATIC control that
// draws itself, so that accessibility tools take it as the name of the
// control that follows it. The caption is the tool's own words, held and
// drawn in UTF-16 so that it reads right in every code page.

#include <windows.h>

#include <memory>
#include <string>

#include "shell/window/Component.h"

namespace batch {

class Win32Label final : public Component {
 public:
  // nullptr when the control cannot be created.
  static std::unique_ptr<Component> Create(const ComponentContext& context);
  ~Win32Label() override;

  NativeHandle Handle() const override { return reinterpret_cast<NativeHandle>(hwnd_); }
  void Show() override { ShowWindow(hwnd_, SW_SHOWNA); }
  void Hide() override { ShowWindow(hwnd_, SW_HIDE); }
  // The window text changes too: screen readers read it, and the system
  // tells them of the change. A label that breaks its lines grows, and its
  // window with it, to show the whole caption.
  void SetCaption(TextRef caption) override;

 private:
  Win32Label(const LabelSettings& settings, const Rect& place, const Rect& windowPlace);
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR self);
  // The caption's font for a screen of this DPI.
  void UseFontFor(UINT dpi);
  void Paint();
  // The caption's lines broken where the window shows them, and the label
  // and its window as high as they need (LabelFit).
  void Fit(UINT dpi);
  std::int32_t TextHeight(std::int32_t width) const;

  const LabelSettings settings_;  // a copy: it may outlive the description
  const Rect place_, windowPlace_;  // as described, at 96 DPI
  std::int32_t lineWidth_ = 0;      // 0: the label's own width
  UINT dpi_ = 96;                   // the screen's that the label follows
  std::wstring caption_;
  HFONT font_ = nullptr;
  HWND hwnd_ = nullptr;
};

}  // namespace batch
