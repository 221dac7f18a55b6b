// SPDX-License-Identifier: MIT
// The Windows main window, in process under Wine, told that it has moved to
// a monitor of another DPI: it takes the place the system suggests, and its
// controls and the suffix box's font follow; back at 96 DPI every figure is
// the design's again. At each, the hint line's longest texts are read whole.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/win32/Win32EditBox.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32MainWindow.h"
#include "shell/window/DpiScale.h"
#include "tool/HintLine.h"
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

// The main window and its controls, made in process as the shell makes them.
class MainWindowInProcess : public ::testing::Test {
 protected:
  MainWindowInProcess() {
    auto make = [&](ComponentId id, const ComponentCreator& create) {
      return create({*description.Find(id), description, *window, events});
    };
    controls[0] = make(kSuffixLabelId, &Win32Label::Create);
    controls[1] = make(kSuffixBoxId, Win32EditBox::Creator());
    controls[2] = make(kHintLabelId, &Win32Label::Create);
    Component* const topmostFirst[] = {&dropTarget, controls[0].get(), controls[1].get(), controls[2].get()};
    window->ArrangeControls(topmostFirst);
  }

  HWND Control(ComponentId id) const { return reinterpret_cast<HWND>(controls[id - kSuffixLabelId]->Handle()); }
  // The window's DPI changed as the system changes it, with the size it
  // suggests: the described one at that DPI.
  void MoveToDpi(int dpi) {
    RECT suggested{10, 20, 10 + ScaleForDpi(379, dpi), 20 + ScaleForDpi(121, dpi)};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  }

  const WindowDescription description = MainWindowDescription();
  QuietObserver observer;
  NoEvents events;
  const std::unique_ptr<Win32MainWindow> window = Win32MainWindow::Create(description, observer);
  const HWND hwnd = reinterpret_cast<HWND>(window->Handle());
  Component dropTarget;  // shows nothing, and has no window of its own
  std::unique_ptr<Component> controls[3];
};

using DpiChange = MainWindowInProcess;

TEST_F(DpiChange, TheWindowTakesTheSuggestedPlaceAndItsControlsAndFontFollow) {
  const HWND box = Control(kSuffixBoxId);
  const LONG stockHeight = FontHeight(box);  // the prefix is at 96 DPI

  for (const int dpi : {144, 120, 192, 96}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dpi);
    RECT outer;
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ((Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}),
              (Rect{10, 20, ScaleForDpi(379, dpi), ScaleForDpi(121, dpi)}));
    for (const ComponentId id : {kSuffixLabelId, kSuffixBoxId, kHintLabelId}) {
      EXPECT_EQ(PlaceInClient(hwnd, Control(id)), ScaleForDpi(description.Find(id)->place, dpi)) << "control " << id;
    }
    EXPECT_EQ(FontHeight(box), MulDiv(stockHeight, dpi, 96));
  }
  EXPECT_EQ(SendMessageW(box, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
}

// The longest lines that the hint line is given, a million paths waiting
// or counted, are read whole at every scale: the label grows to hold their
// lines, within the window, and the window with it; the hint of its own
// brings both back to their described size.
TEST_F(DpiChange, TheHintLineHoldsAMillionPathsWholeAtEveryScale) {
  const HWND hint = Control(kHintLabelId);
  Component& label = *controls[kHintLabelId - kSuffixLabelId];
  const std::string texts[] = {WaitingText(1'000'000), StripQuestionText(1'000'000),
                               WorkText(WorkKind::Rename, 1'000'000, 1'000'000)};
  for (const int dpi : {96, 192}) {
    MoveToDpi(dpi);
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::to_string(dpi) + " DPI: " + text);
      label.SetCaption(Text::FromBytes(text));
      const Rect place = PlaceInClient(hwnd, hint);
      RECT client;
      GetClientRect(hwnd, &client);
      // Laid out as the label lays it out, in its font, at the width shown,
      // and on one line.
      wchar_t shown[256] = L"";
      GetWindowTextW(hint, shown, static_cast<int>(std::size(shown)));
      HDC dc = GetDC(hint);
      HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hint, WM_GETFONT, 0, 0)));
      auto layOut = [&](LONG width) {
        RECT lines{0, 0, width, 0};
        DrawTextW(dc, shown, -1, &lines, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
        return lines;
      };
      const RECT lines = layOut(std::min<LONG>(place.width, client.right - place.left));
      const LONG oneLine = layOut(1 << 20).bottom;
      SelectObject(dc, previous);
      ReleaseDC(hint, dc);
      EXPECT_LE(place.left + lines.right, client.right);
      // One line stands in the label's described height, as the hint's own.
      EXPECT_LE(lines.bottom - oneLine, place.height - ScaleForDpi(16, dpi));
      EXPECT_LE(place.top + place.height, client.bottom);
      std::printf("at %d DPI: text %ldx%ld in the label %dx%d at %d,%d, client %ldx%ld\n", dpi, lines.right,
                  lines.bottom, place.width, place.height, place.left, place.top, client.right, client.bottom);
    }
    label.SetCaption(Text::FromBytes(kHintCaption));
    RECT outer;
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ(outer.bottom - outer.top, ScaleForDpi(121, dpi));
    EXPECT_EQ(PlaceInClient(hwnd, hint).height, ScaleForDpi(16, dpi));
  }
}

}  // namespace
}  // namespace batch
