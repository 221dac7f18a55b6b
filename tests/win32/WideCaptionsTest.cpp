// SPDX-License-Identifier: MIT
// The tool's own words read right whatever the system's code page: under
// Wine in 936, 950, 932 and 1252, the window's caption, its labels and both
// boxes read back in Unicode as the tool's Chinese texts, and the box names
// a path in the code page's own characters and the system's reason exactly;
// for the program in UTF-8 and for the build in the system's code page.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/DragOntoTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolSuite.h"

namespace batch::testing {
namespace {

#ifdef BATCH_SUFFIX_SYSTEM_CODE_PAGE
constexpr bool kToolInUtf8 = false;
#else
constexpr bool kToolInUtf8 = true;
#endif

std::wstring WindowTextW(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

std::wstring Wide(const std::string& bytes, UINT codePage) {
  std::wstring wide(256, L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(),
                                                           static_cast<int>(bytes.size()), wide.data(), 256)));
  return wide;
}

// The system's words for an error, as the tool shows them.
std::wstring SystemReason(DWORD error) {
  wchar_t text[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                text, 512, nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) {
    --length;
  }
  return {text, length};
}

// A name in characters of the code page's own: in the Chinese ones 許功蓋,
// whose second bytes in 950 are 0x5C, a backslash.
std::wstring NativeName(UINT codePage) {
  switch (codePage) {
    case 932: return L"ソ表";  // second bytes 0x5C too
    case 1252: return L"café";
    default: return L"許功蓋";
  }
}

// A letter the code page cannot hold: the tool leaves such a name alone and
// names it as it is, not as the code page's best fit. (The box is compared
// in code page 936, which shows Hangul as "?" on both sides: in 936 this
// case shows only that such a name is named.)
std::wstring ForeignLetter(UINT codePage) {
  switch (codePage) {
    case 936: return L"\uD55C";
    case 1252: return L"許";
    default: return L"é";
  }
}

using WideCaptions = ToolSuite;

TEST_F(WideCaptions, WindowAndLabelsReadAsTheToolsChinese) {
  std::printf("code page %u\n", GetACP());
  EXPECT_EQ(WindowTextW(tool->Window()), L"批量修改文件后缀");
  std::vector<std::wstring> labels;
  for (HWND child = GetWindow(tool->Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char windowClass[32] = "";
    GetClassNameA(child, windowClass, sizeof windowClass);
    if (lstrcmpiA(windowClass, "Static") == 0) labels.push_back(WindowTextW(child));
  }
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"新后缀： .", L"把文件框选后拖入本窗口，即可修改为上面的后缀。"}));
}

TEST_F(WideCaptions, TheBoxNamesPathsAndReasonsExactly) {
  TempFolder folder;
  const std::wstring root = Wide(folder.Root(), CP_ACP);
  const std::wstring gone = root + L"\\" + NativeName(GetACP()) + L".txt";
  const std::wstring device = root + L"\\aux.txt";
  const std::wstring foreign = root + L"\\caf" + ForeignLetter(GetACP()) + L".txt";
  tool->TypeIntoEditBox("png");
  const DropSeen seen =
      DragOnto(*tool, NewFileListData(std::vector<std::wstring>{gone, device, foreign}), DROPEFFECT_COPY);
  ASSERT_TRUE(seen.notice.has_value());
  // In UTF-8 the foreign name is read like any other, and is not there.
  const std::wstring foreignReason = kToolInUtf8 ? SystemReason(ERROR_FILE_NOT_FOUND) : L"路径含有当前代码页无法表示的字符";
  const std::wstring expected = L"改名完毕！\r\n其中 3 个未能改名。\r\n\r\n" + gone + L"：" +
                                SystemReason(ERROR_FILE_NOT_FOUND) + L"\r\n" + device + L"：文件名是设备名\r\n" +
                                foreign + L"：" + foreignReason;
  EXPECT_EQ(*seen.notice, InOwnCodePage(expected));
}

TEST(WideFatalBox, ReadsAsTheToolsChinese) {
  TempFolder folder;
  RunningTool tool(WinePath(BATCH_SUFFIX_TRUNCATED_BLOCK_EXE), {.folder = folder.Root(), .waitForWindow = false});
  EXPECT_EQ(tool.WaitForBox("错误"), InOwnCodePage(L"运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n\r\n0, 0\r\n"));
  tool.DismissBox("错误");
  EXPECT_EQ(tool.WaitForExit(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace batch::testing
