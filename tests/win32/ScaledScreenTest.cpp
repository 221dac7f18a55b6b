// SPDX-License-Identifier: MIT
// batch-suffix.exe on a scaled screen, under Wine with the prefix's DPI set
// to BATCH_TEST_DPI: its window, controls and fonts read from outside are
// its 96-DPI figures times DPI / 96, and no label's text is cut off.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/RunningTool.h"

namespace batch::testing {
namespace {

struct Size {
  LONG width, height;
};

struct Scaled {
  int dpi;
  Size outer;
  RECT suffixLabel, suffixBox, hint;  // left, top, right, bottom in the client area
  int fontHeight;                     // of the labels, as asked for
};

// The figures worked out by hand: 379 x 121 at 144 DPI is 568.5 x 181.5,
// rounded up; every control figure is whole at these four.
constexpr Scaled kScales[] = {
    {96, {379, 121}, {8, 16, 88, 48}, {96, 16, 288, 48}, {0, 64, 376, 80}, -16},
    {120, {474, 151}, {10, 20, 110, 60}, {120, 20, 360, 60}, {0, 80, 470, 100}, -20},
    {144, {569, 182}, {12, 24, 132, 72}, {144, 24, 432, 72}, {0, 96, 564, 120}, -24},
    {192, {758, 242}, {16, 32, 176, 96}, {192, 32, 576, 96}, {0, 128, 752, 160}, -32},
};

const Scaled& ExpectedScale() {
  const char* asked = std::getenv("BATCH_TEST_DPI");
  const int dpi = asked != nullptr ? std::atoi(asked) : 96;
  for (const Scaled& scale : kScales) {
    if (scale.dpi == dpi) return scale;
  }
  ADD_FAILURE() << "no figures for " << dpi << " DPI";
  return kScales[0];
}

RECT PlaceInClient(HWND window, HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

void ExpectRect(const RECT& seen, const RECT& expected) {
  EXPECT_EQ(Show(seen), Show(expected));
}

struct TextNeeds {
  LONG width;       // of the text laid out in the label's width
  LONG charHeight;  // of its characters: the cell less the internal leading
};

// What the label's text needs, drawn as the label draws it: the same request
// for the default face, at the label's width.
TextNeeds TextExtent(HWND label, int fontHeight, int weight, UINT lines) {
  RECT area;
  GetClientRect(label, &area);
  HFONT font = CreateFontA(fontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr);
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const std::wstring text = WideWindowText(label);
  DrawTextW(dc, text.c_str(), -1, &area, DT_CALCRECT | DT_NOPREFIX | DT_LEFT | lines);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return {area.right, metrics.tmHeight - metrics.tmInternalLeading};
}

TEST(ScaledScreen, WindowControlsAndFontsScaleAndNoTextIsCutOff) {
  SetProcessDPIAware();  // reads the tool's pixels as they are
  const Scaled& scale = ExpectedScale();
  HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), scale.dpi) << "the prefix is not at the DPI asked for";
  ReleaseDC(nullptr, screen);

  RunningTool tool(WinePath(BATCH_SUFFIX_EXE));
  HWND window = tool.Window();
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(outer.right - outer.left, scale.outer.width);
  EXPECT_EQ(outer.bottom - outer.top, scale.outer.height);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - scale.outer.width) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - scale.outer.height) / 2);

  HWND suffixLabel = FindWindowExA(window, nullptr, "Static", nullptr);
  HWND hint = FindWindowExA(window, suffixLabel, "Static", nullptr);
  HWND box = tool.Control("Edit");
  ExpectRect(PlaceInClient(window, suffixLabel), scale.suffixLabel);
  ExpectRect(PlaceInClient(window, box), scale.suffixBox);
  ExpectRect(PlaceInClient(window, hint), scale.hint);

  // Each label lies whole in the client area, not under the frame, and its
  // text, in characters of the scaled height, is no wider than the label and
  // the client area allow.
  const struct {
    HWND label;
    int weight;
    UINT lines;
  } labels[] = {{suffixLabel, FW_BOLD, DT_SINGLELINE}, {hint, FW_NORMAL, DT_WORDBREAK}};
  for (const auto& [label, weight, lines] : labels) {
    const RECT place = PlaceInClient(window, label);
    const TextNeeds needs = TextExtent(label, scale.fontHeight, weight, lines);
    SCOPED_TRACE(Show(place) + " needs " + std::to_string(needs.width) + "x" + std::to_string(needs.charHeight));
    EXPECT_LE(place.bottom, client.bottom);
    // The font asked for is the scaled one; the face may round it by a pixel.
    EXPECT_NEAR(needs.charHeight, -scale.fontHeight, 1);
    EXPECT_LE(place.left + needs.width, std::min(place.right, client.right));
  }
  std::printf("at %d DPI: outer %s, client %s; 标签2 %s, 编辑框1 %s, 标签1 %s\n", scale.dpi,
              Show(outer).c_str(), Show(client).c_str(), Show(PlaceInClient(window, suffixLabel)).c_str(),
              Show(PlaceInClient(window, box)).c_str(), Show(PlaceInClient(window, hint)).c_str());
  EXPECT_EQ(tool.Close(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace batch::testing
