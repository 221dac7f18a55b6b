// SPDX-License-Identifier: MIT
// The Windows main window, in process under Wine, told that it has moved to
// a monitor of another DPI: it takes the place the system suggests, and its
// controls and the suffix box's font follow; back at 96 DPI every figure is
// the design's again.

#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/Win32EditBox.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32MainWindow.h"
#include "shell/window/DpiScale.h"
#include "tool/MainWindow.h"

namespace batch {
namespace {

struct QuietObserver final : WindowObserver {
  void WindowDestroyed(ComponentId) override {}
  void RunPendingWork() override {}
  bool HoldClose(ComponentId) override { return false; }
};

struct NoEvents final : EventSink {
  void DeliverEvent(ComponentId, std::int32_t, TextRef, std::span<const LeftOutItem>) override {}
};

Rect PlaceInClient(HWND window, HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

LONG FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

TEST(DpiChange, TheWindowTakesTheSuggestedPlaceAndItsControlsAndFontFollow) {
  const WindowDescription description = MainWindowDescription();
  QuietObserver observer;
  NoEvents events;
  const std::unique_ptr<Win32MainWindow> window = Win32MainWindow::Create(description, observer);
  ASSERT_NE(window, nullptr);
  auto make = [&](ComponentId id, const ComponentCreator& create) {
    return create({*description.Find(id), description, *window, events});
  };
  Component dropTarget;  // shows nothing, and has no window of its own
  const std::unique_ptr<Component> controls[] = {make(kSuffixLabelId, &Win32Label::Create),
                                                 make(kSuffixBoxId, Win32EditBox::Creator()),
                                                 make(kHintLabelId, &Win32Label::Create)};
  Component* const topmostFirst[] = {&dropTarget, controls[0].get(), controls[1].get(), controls[2].get()};
  window->ArrangeControls(topmostFirst);
  const auto hwnd = reinterpret_cast<HWND>(window->Handle());
  const auto box = reinterpret_cast<HWND>(controls[1]->Handle());
  const LONG stockHeight = FontHeight(box);  // the prefix is at 96 DPI

  for (const int dpi : {144, 120, 192, 96}) {
    SCOPED_TRACE(dpi);
    RECT suggested{10, 20, 10 + ScaleForDpi(379, dpi), 20 + ScaleForDpi(121, dpi)};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT outer;
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ((Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}),
              (Rect{10, 20, ScaleForDpi(379, dpi), ScaleForDpi(121, dpi)}));
    for (const ComponentId id : {kSuffixLabelId, kSuffixBoxId, kHintLabelId}) {
      const auto control = reinterpret_cast<HWND>(controls[id - kSuffixLabelId]->Handle());
      EXPECT_EQ(PlaceInClient(hwnd, control), ScaleForDpi(description.Find(id)->place, dpi)) << "control " << id;
    }
    EXPECT_EQ(FontHeight(box), MulDiv(stockHeight, dpi, 96));
  }
  EXPECT_EQ(SendMessageW(box, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
}

}  // namespace
}  // namespace batch
