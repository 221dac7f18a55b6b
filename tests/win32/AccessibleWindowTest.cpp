// SPDX-License-Identifier: MIT
// batch-suffix.exe as people who cannot read small grey print or who use a
// screen reader meet it: the labels' text stands out from their background
// in the colour scheme of the desktop, and the suffix box is named by its
// label. Run in a standard and in a high-contrast scheme.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/window/LabelColours.h"
#include "tests/support/RunningTool.h"
#include "tests/support/ToolSuite.h"
#include "tests/support/ScreenPixels.h"

namespace batch::testing {
namespace {

std::string Ansi(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), size, nullptr, nullptr);
  ansi.resize(ansi.empty() ? 0 : ansi.size() - 1);
  return ansi;
}

struct Accessible {
  std::string name;
  long role = 0;
};

// What a screen reader is told about a control, through oleacc.
Accessible AccessibleOf(HWND control) {
  Accessible result;
  IAccessible* object = nullptr;
  // The constant that the static libraries carry was wrong here.
  if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return result;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) result.name = Ansi(name);
  SysFreeString(name);
  VARIANT role{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) result.role = role.lVal;
  object->Release();
  return result;
}

class AccessibleWindow : public testing::ToolSuite {
 protected:
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    ToolSuite::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    ToolSuite::TearDownTestSuite();
    CoUninitialize();
  }
};

TEST_F(AccessibleWindow, LabelsStandOutFromTheirBackgroundInTheSchemeInForce) {
  HIGHCONTRASTA highContrast{};
  highContrast.cbSize = sizeof highContrast;
  SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0);
  std::printf("3-D face #%06lx, button text #%06lx, high contrast %s\n", GetSysColor(COLOR_BTNFACE),
              GetSysColor(COLOR_BTNTEXT), highContrast.dwFlags & HCF_HIGHCONTRASTON ? "on" : "off");
  int labels = 0;
  for (HWND label = FindWindowExA(tool->Window(), nullptr, "Static", nullptr); label != nullptr;
       label = FindWindowExA(tool->Window(), label, "Static", nullptr), ++labels) {
    RECT client, place, area;
    GetClientRect(tool->Window(), &client);
    MapWindowPoints(tool->Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(label, &place);
    IntersectRect(&area, &place, &client);  // the hint reaches past the client area's edge
    const double contrast = ShownTextContrast(area);
    std::printf("\"%s\": contrast %.2f:1\n", WindowText(label).c_str(), contrast);
    EXPECT_GE(contrast, kLegibleContrast) << WindowText(label);
  }
  EXPECT_EQ(labels, 2);
}

TEST_F(AccessibleWindow, SuffixBoxIsNamedByItsLabel) {
  const Accessible box = AccessibleOf(tool->Control("Edit"));
  std::printf("suffix box: name \"%s\", role %ld\n", box.name.c_str(), box.role);
  EXPECT_EQ(box.name, "新后缀： .");
  EXPECT_EQ(box.role, ROLE_SYSTEM_TEXT);
}

}  // namespace
}  // namespace batch::testing
