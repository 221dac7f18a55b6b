// SPDX-License-Identifier: MIT
// Only the dropped file is renamed, in its own folder: batch-suffix.exe under
// Wine, on a system of whatever code page the run gives it (936, 950, 932 or
// 1252), with real files dragged as Windows' own shell drags them, in UTF-16.
// The program asks for UTF-8 as its code page and renames names of every
// script; the build that keeps the system's code page, as Windows 7 to 10
// 1809 run the program, leaves alone the names no ANSI call names exactly.
// Both leave alone paths that Win32 would resolve to another file. Every
// case checks the whole folder, names and contents. And the program works in
// its own folder, whatever bytes that folder's name holds in the code page.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/DragOntoTool.h"
#include "tests/support/ToolSuite.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::RunningTool;

#ifdef BATCH_SUFFIX_SYSTEM_CODE_PAGE
constexpr bool kToolInUtf8 = false;
#else
constexpr bool kToolInUtf8 = true;
#endif

// Names as written here, in UTF-8 whatever the compiler makes of narrow text.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                                 static_cast<int>(utf8.size()), nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                      static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(
                       CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                      static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

// A folder whose entries are named in UTF-16 and reached through \\?\, so
// that names Win32 would otherwise rewrite (a trailing dot or space, a
// device) are made and read exactly.
class WideFolder {
 public:
  explicit WideFolder(const std::string& path) : root_(L"\\\\?\\" + Wide(path)) {}

  // "name=content" makes a file, "name/" a folder.
  void Lay(const std::vector<std::string>& entries) const {
    for (const std::string& entry : entries) {
      if (entry.back() == '/') {
        CreateDirectoryW(Full(entry.substr(0, entry.size() - 1)).c_str(), nullptr);
        continue;
      }
      const std::size_t equals = entry.find('=');
      HANDLE file = CreateFileW(Full(entry.substr(0, equals)).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_NEW, 0, nullptr);
      const std::string content = entry.substr(equals + 1);
      DWORD written = 0;
      WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
      CloseHandle(file);
    }
  }

  // Every entry, in the notation of Lay, sorted.
  std::vector<std::string> Tree() const {
    std::vector<std::string> entries;
    List(L"", entries);
    std::sort(entries.begin(), entries.end());
    return entries;
  }

 private:
  std::wstring Full(const std::string& relative) const {
    std::wstring path = root_ + L"\\" + Wide(relative);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
  }

  void List(const std::wstring& relative, std::vector<std::string>& entries) const {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((root_ + L"\\" + relative + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = relative + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        entries.push_back(Utf8(path) + "/");
        List(path + L"\\", entries);
      } else {
        entries.push_back(Utf8(path) + "=" + Read(path));
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (std::string& entry : entries) std::replace(entry.begin(), entry.end(), '\\', '/');
  }

  std::string Read(const std::wstring& relative) const {
    HANDLE file = CreateFileW((root_ + L"\\" + relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    char bytes[64];
    DWORD read = 0;
    ReadFile(file, bytes, sizeof bytes, &read, nullptr);
    CloseHandle(file);
    return std::string(bytes, read);
  }

  std::wstring root_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PathCase {
  const char* name;
  std::vector<UINT> codePages;      // where the case applies; empty: every one
  std::vector<std::string> before;  // UTF-8, in WideFolder's notation
  // Dropped names, in the folder; one starting with '=' is dropped as it
  // stands, and "~" stands for the folder's path.
  std::vector<std::string> dropped;
  std::vector<std::string> after;   // empty: the folder as it was
  const char* reason;               // named in the box; nullptr: no failure
  // Which build the case holds for: true only the program in UTF-8, false
  // only the build in the system's code page; nothing: both.
  std::optional<bool> inUtf8 = std::nullopt;
};

std::wstring DroppedPath(const std::string& dropped, const std::string& folder) {
  if (dropped[0] != '=') return Wide(folder + "\\" + dropped);
  std::string path = dropped.substr(1);
  if (const std::size_t at = path.find('~'); at != std::string::npos) path.replace(at, 1, folder);
  return Wide(path);
}

using DropPathSafety = testing::ToolSuite;

TEST_F(DropPathSafety, RenamesOnlyTheDroppedFileInItsOwnFolder) {
  const UINT codePage = GetACP();
  std::printf("code page %u\n", codePage);
  // A file of the program's own folder, which relative paths would name.
  const std::string ownFile = tool->WorkingFolder() + "rel.txt";
  WideFolder(tool->WorkingFolder().substr(0, tool->WorkingFolder().size() - 1)).Lay({"rel.txt=mine"});

  const PathCase cases[] = {
      {"a name the code page cannot hold, beside its look-alike", {936, 932},
       {"c\xC3\xA2te.txt=1", "cate.txt=2"}, {"c\xC3\xA2te.txt"}, {},
       "路径含有当前代码页无法表示的字符", false},
      {"an emoji: no fit at all", {}, {"x\xF0\x9F\x98\x80.txt=1", "x.txt=2"},
       {"x\xF0\x9F\x98\x80.txt"}, {}, "路径含有当前代码页无法表示的字符", false},
      // In UTF-8 every name the system holds is renamed in place.
      {"a name beside its look-alike", {}, {"c\xC3\xA2te.txt=1", "cate.txt=2"}, {"c\xC3\xA2te.txt"},
       {"c\xC3\xA2te.png=1", "cate.txt=2"}, nullptr, true},
      {"names of every script", {},
       {U8(u8"😀.txt=1"), U8(u8"𠀀.txt=2"), U8(u8"한글.txt=3"), U8(u8"ｶﾀｶﾅ.txt=4"), U8(u8"简体.txt=5"),
        U8(u8"繁體.txt=6"), U8(u8"café.txt=7"), U8(u8"照片.2019/"), U8(u8"照片.2019/a.jpeg=8")},
       {U8(u8"😀.txt"), U8(u8"𠀀.txt"), U8(u8"한글.txt"), U8(u8"ｶﾀｶﾅ.txt"), U8(u8"简体.txt"), U8(u8"繁體.txt"),
        U8(u8"café.txt"), U8(u8"照片.2019")},
       {U8(u8"😀.png=1"), U8(u8"𠀀.png=2"), U8(u8"한글.png=3"), U8(u8"ｶﾀｶﾅ.png=4"), U8(u8"简体.png=5"),
        U8(u8"繁體.png=6"), U8(u8"café.png=7"), U8(u8"照片.png/"), U8(u8"照片.png/a.jpeg=8")},
       nullptr, true},
      {"folders whose names have an emoji", {},
       {U8(u8"相册😀.d/"), U8(u8"相册😀.d/p.jpeg=P"), U8(u8"😀/"), U8(u8"😀/q.jpeg=Q")},
       {U8(u8"相册😀.d"), U8(u8"😀/q.jpeg")},
       {U8(u8"相册😀.png/"), U8(u8"相册😀.png/p.jpeg=P"), U8(u8"😀/"), U8(u8"😀/q.png=Q")}, nullptr, true},
      {"collisions add dots", {},
       {U8(u8"😀.txt=T"), U8(u8"😀.png=P"), U8(u8"😀..png=PP"), U8(u8"中.doc=D"), U8(u8"中.png=Q")},
       {U8(u8"😀.txt"), U8(u8"中.doc")},
       {U8(u8"😀...png=T"), U8(u8"😀..png=PP"), U8(u8"😀.png=P"), U8(u8"中..png=D"), U8(u8"中.png=Q")},
       nullptr, true},
      {"forward slashes", {}, {"dir.d/", "dir.d/readme=R"}, {"=~/dir.d/readme"},
       {"dir.d/", "dir.d/readme.png=R"}, nullptr},
      {"a relative path", {}, {"x.txt=X"}, {"=rel.txt"}, {}, "不是完整路径"},
      {"CR LF inside a name", {}, {"x.txt=X"}, {"=~\\x\r\nrel.txt"}, {}, "路径含有换行符"},
      {"a name ending in a dot, beside its twin", {}, {"a.txt.=D", "a.txt=T"}, {"a.txt."}, {},
       "路径中有以点或空格结尾的名称"},
      {"a name ending in a space, beside its twin", {}, {"b.txt =S", "b.txt=T"}, {"b.txt "}, {},
       "路径中有以点或空格结尾的名称"},
      {"device stems", {}, {"aux.txt=A", "COM1=C", "prn.doc=P", "lpt1.txt=L"},
       {"aux.txt", "COM1", "prn.doc", "lpt1.txt"}, {}, "文件名是设备名"},
      {"€ in a folder name", {936}, {"d.x\xE2\x82\xAC/", "d.x\xE2\x82\xAC/readme=R"},
       {"d.x\xE2\x82\xAC/readme"}, {"d.x\xE2\x82\xAC/", "d.x\xE2\x82\xAC/readme.png=R"}, nullptr},
      {"€ at the end of a name, then another path", {936}, {"name\xE2\x82\xAC=N", "after.txt=A"},
       {"name\xE2\x82\xAC", "after.txt"}, {"after.png=A", "name\xE2\x82\xAC.png=N"}, nullptr},
      {"accented letters, one byte each", {1252}, {"r\xC3\xA9sum\xC3\xA9.docx=R"},
       {"r\xC3\xA9sum\xC3\xA9.docx"}, {"r\xC3\xA9sum\xC3\xA9.png=R"}, nullptr},
      {"half-width katakana, one byte each", {932}, {"\xEF\xBD\xB1.txt=K"}, {"\xEF\xBD\xB1.txt"},
       {"\xEF\xBD\xB1.png=K"}, nullptr},
      // In 950 許, 功 and 蓋 end in the byte 0x5C, a backslash: no separator.
      {"0x5C second bytes in file names", {950, 936},
       {"\xE8\xA8\xB1/", "\xE8\xA8\xB1\xE5\x8A\x9F.txt=1", "\xE8\x93\x8B=2", "\xE5\x8A\x9F.d\xE8\x93\x8B=3"},
       {"\xE8\xA8\xB1\xE5\x8A\x9F.txt", "\xE8\x93\x8B", "\xE5\x8A\x9F.d\xE8\x93\x8B"},
       {"\xE5\x8A\x9F.png=3", "\xE8\x93\x8B.png=2", "\xE8\xA8\xB1/", "\xE8\xA8\xB1\xE5\x8A\x9F.png=1"}, nullptr},
      {"0x5C second bytes in folder names", {950, 936},
       {"\xE5\x8A\x9F.\xE8\xA8\xB1/", "\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B=4", "\xE5\x8A\x9F.\xE8\xA8\xB1/a.\xE8\x93\x8B=5", "\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B.d/"},
       {"\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B", "\xE5\x8A\x9F.\xE8\xA8\xB1/a.\xE8\x93\x8B", "\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B.d"},
       {"\xE5\x8A\x9F.\xE8\xA8\xB1/", "\xE5\x8A\x9F.\xE8\xA8\xB1/a.png=5", "\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B..png/", "\xE5\x8A\x9F.\xE8\xA8\xB1/\xE8\x93\x8B.png=4"},
       nullptr},
  };
  tool->TypeIntoEditBox("png");
  for (const PathCase& c : cases) {
    if (!c.codePages.empty() &&
        std::find(c.codePages.begin(), c.codePages.end(), codePage) == c.codePages.end()) {
      continue;
    }
    if (c.inUtf8.has_value() && *c.inUtf8 != kToolInUtf8) continue;
    SCOPED_TRACE(c.name);
    testing::TempFolder temp;
    const std::string root = temp.Path("");
    WideFolder folder(root);
    folder.Lay(c.before);
    const std::vector<std::string> before = folder.Tree();
    std::vector<std::wstring> dropped;
    for (const std::string& name : c.dropped) dropped.push_back(DroppedPath(name, root));

    const testing::DropSeen seen = testing::DragOnto(*tool, testing::NewFileListData(dropped), DROPEFFECT_COPY);
    std::vector<std::string> after = c.after.empty() ? before : c.after;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(folder.Tree(), after);
    EXPECT_EQ(ReadAll(ownFile), "mine");
    ASSERT_TRUE(seen.notice.has_value());
    if (c.reason == nullptr) {
      EXPECT_EQ(*seen.notice, "改名完毕！");
    } else {
      EXPECT_NE(seen.notice->find(c.reason), std::string::npos) << *seen.notice;
    }
  }
  DeleteFileA(ownFile.c_str());
}

// NTFS allows a name with an unpaired surrogate, which no code page holds,
// UTF-8 neither: it is named and left, never taken for its look-alike with
// U+FFFD in its place. Wine makes no such name, but a source may still list
// one; its look-alike is real.
TEST_F(DropPathSafety, ANameWithAnUnpairedSurrogateIsNamedAndLeft) {
  testing::TempFolder temp;
  const std::string root = temp.Path("");
  WideFolder folder(root);
  folder.Lay({"x\xEF\xBF\xBD.txt=F"});  // x, U+FFFD
  tool->TypeIntoEditBox("png");
  const std::wstring lone = Wide(root + "\\x") + L"\xD800.txt";
  const testing::DropSeen seen =
      testing::DragOnto(*tool, testing::NewFileListData(std::vector<std::wstring>{lone}), DROPEFFECT_COPY);
  ASSERT_TRUE(seen.notice.has_value());
  EXPECT_NE(seen.notice->find("路径含有当前代码页无法表示的字符"), std::string::npos) << *seen.notice;
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"x\xEF\xBF\xBD.txt=F"});
}

// An older program lists its paths in the system's code page, whatever code
// page the tool has: each is read in that code page, second bytes of 0x5C
// (誠 and 錦 end in it) and all. "中" in 936 (0xD6 0xD0) would read as "א" in
// UTF-8, and its look-alike stays. Bytes that are no text in 936 (a lead
// byte with nothing after it) are named and left.
TEST_F(DropPathSafety, AnAnsiListIsReadInTheSystemsCodePage) {
  if (GetACP() != 936) GTEST_SKIP() << "the names are 936's";
  testing::TempFolder temp;
  const std::string root = temp.Path("");
  WideFolder folder(root);
  folder.Lay({U8(u8"a.b誠c=A"), U8(u8"x.y錦z=X"), U8(u8"中.txt=Z"), U8(u8"א.txt=H"), "b.txt=B"});
  tool->TypeIntoEditBox("png");
  const testing::DropSeen seen = testing::DragOnto(
      *tool,
      testing::NewFileListData(std::vector<std::string>{root + "\\a.b\xD5\x5C" "c", root + "\\x.y\xE5\x5Cz",
                                                        root + "\\\xD6\xD0.txt", root + "\\b.txt\x81"}),
      DROPEFFECT_COPY);
  std::vector<std::string> after = {"a.png=A", "x.png=X", U8(u8"中.png=Z"), U8(u8"א.txt=H"), "b.txt=B"};
  std::sort(after.begin(), after.end());
  EXPECT_EQ(folder.Tree(), after);
  ASSERT_TRUE(seen.notice.has_value());
  EXPECT_NE(seen.notice->find("其中 1 个未能改名"), std::string::npos) << *seen.notice;
  EXPECT_NE(seen.notice->find("路径含有当前代码页无法表示的字符"), std::string::npos) << *seen.notice;
}

// Files copied in Explorer, which puts them on the clipboard in UTF-16, and
// pasted into the suffix box: renamed in place whatever their script.
TEST_F(DropPathSafety, PastedFilesOfEveryScriptAreRenamedInPlace) {
  if (!kToolInUtf8) GTEST_SKIP() << "names outside the system's code page are left alone there";
  OleInitialize(nullptr);
  testing::TempFolder temp;
  const std::string root = temp.Path("");
  WideFolder folder(root);
  folder.Lay({U8(u8"😀.txt=1"), U8(u8"한글.txt=2"), U8(u8"照片.2019/"), "other.txt=3"});
  tool->TypeIntoEditBox("png");
  IDataObject* data = testing::NewCopiedFilesData(
      std::vector<std::wstring>{Wide(root + U8(u8"\\😀.txt")), Wide(root + U8(u8"\\한글.txt")),
                                Wide(root + U8(u8"\\照片.2019"))},
      DROPEFFECT_COPY);
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  ASSERT_EQ(OleFlushClipboard(), S_OK);
  data->Release();
  SendMessageW(tool->Control("Edit"), WM_PASTE, 0, 0);
  EXPECT_EQ(tool->WaitForBox(testing::kNoticeCaption), std::optional<std::string>("改名完毕！"));
  tool->DismissBox(testing::kNoticeCaption);
  std::vector<std::string> after = {U8(u8"😀.png=1"), U8(u8"한글.png=2"), U8(u8"照片.png/"), "other.txt=3"};
  std::sort(after.begin(), after.end());
  EXPECT_EQ(folder.Tree(), after);
  OleSetClipboard(nullptr);
  OleUninitialize();
}

void PutUnicodeTextOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

// The box holds 16 bytes of UTF-8: 图片 is six of them, and a character that
// does not fit is refused whole, typed or pasted. The suffix names the files
// whatever the system's code page.
TEST_F(DropPathSafety, ASuffixOfAnyScriptFillsSixteenUtf8BytesAndNamesTheFiles) {
  if (!kToolInUtf8) GTEST_SKIP() << "the box counts the system's code page there";
  const std::wstring picture = L"\x56FE\x7247", grin = L"\xD83D\xDE00";  // 图片, 😀
  const struct {
    const char* what;
    std::wstring typed, pasted, kept;
  } cases[] = {
      {"CJK, three bytes each", picture + picture + picture, L"", picture + picture + L"\x56FE"},
      {"emoji, four bytes each", grin + grin + grin + grin + grin, L"", grin + grin + grin + grin},
      {"accents, two bytes each", L"\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9", L"", L"\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9"},
      {"fifteen letters and an emoji", L"abcdefghijklmno" + grin, L"", L"abcdefghijklmno"},
      {"a paste cut between characters", L"ab", picture + picture + picture, L"ab" + picture + picture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tool->TypeIntoEditBox(c.typed);
    if (!c.pasted.empty()) {
      PutUnicodeTextOnClipboard(c.pasted);
      SendMessageW(tool->Control("Edit"), WM_PASTE, 0, 0);
    }
    EXPECT_EQ(tool->WideEditBoxText(), c.kept);
  }

  tool->TypeIntoEditBox(picture);
  testing::TempFolder temp;
  const std::string root = temp.Path("");
  WideFolder folder(root);
  folder.Lay({"a.txt=A", U8(u8"😀.txt=G"), U8(u8"b.图片=B"), "b.doc=D"});
  const std::vector<std::wstring> dropped = {Wide(root + "\\a.txt"), Wide(root + U8(u8"\\😀.txt")),
                                             Wide(root + "\\b.doc")};
  const testing::DropSeen seen = testing::DragOnto(*tool, testing::NewFileListData(dropped), DROPEFFECT_COPY);
  EXPECT_EQ(seen.notice, std::optional<std::string>("改名完毕！"));
  std::vector<std::string> after = {U8(u8"a.图片=A"), U8(u8"😀.图片=G"), U8(u8"b.图片=B"), U8(u8"b..图片=D")};
  std::sort(after.begin(), after.end());
  EXPECT_EQ(folder.Tree(), after);
}

// A suffix typed in the letters of the system's own script names the files,
// by the program in UTF-8 and by the build in the system's code page alike
// (图片 in UTF-8 comes above, in every code page).
TEST_F(DropPathSafety, ASuffixTypedInTheSystemsScriptNamesTheFiles) {
  const struct {
    UINT codePage;
    std::wstring suffix;
    std::optional<bool> inUtf8;
  } cases[] = {
      {936, L"\x56FE\x7247", false},            // 图片
      {932, L"\x304B\x306A\x30D5\x30A1", {}},  // かなファ
      {1252, L"\xE9t\xE9", {}},                 // été
  };
  for (const auto& c : cases) {
    if (c.codePage != GetACP() || (c.inUtf8.has_value() && *c.inUtf8 != kToolInUtf8)) continue;
    tool->TypeIntoEditBox(c.suffix);
    EXPECT_EQ(tool->WideEditBoxText(), c.suffix);
    testing::TempFolder temp;
    const std::string root = temp.Path("");
    WideFolder folder(root);
    folder.Lay({"a.txt=A"});
    const testing::DropSeen seen = testing::DragOnto(
        *tool, testing::NewFileListData(std::vector<std::wstring>{Wide(root + "\\a.txt")}), DROPEFFECT_COPY);
    EXPECT_EQ(seen.notice, std::optional<std::string>("改名完毕！"));
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"a." + Utf8(c.suffix) + "=A"});
  }
}

// Where the system keeps its code page, a CJK character takes two of the
// box's 16 bytes in 936, typed or pasted.
TEST_F(DropPathSafety, TheBoxInTheSystemsCodePageCountsItsBytes) {
  if (kToolInUtf8 || GetACP() != 936) GTEST_SKIP() << "counted in UTF-8, or in another code page";
  const std::wstring after = L"\x540E";  // 后
  tool->TypeIntoEditBox(after + after + after + after + after + after + after + after + after);
  EXPECT_EQ(tool->WideEditBoxText(), after + after + after + after + after + after + after + after);
  tool->TypeIntoEditBox(std::wstring(L"a"));
  PutUnicodeTextOnClipboard(after + after + after + after + after + after + after + after);
  SendMessageW(tool->Control("Edit"), WM_PASTE, 0, 0);
  EXPECT_EQ(tool->WideEditBoxText(), L"a" + after + after + after + after + after + after + after);
}

// The last byte of the folder's name leads nothing in 1252 ("é"); in 932
// and 936 the second byte of its character is 0x5C, the backslash's value.
// "中" is three bytes in UTF-8, the last of which 936's lead bytes would
// pair with the backslash after it.
TEST(ProgramFolder, IsEnteredWhateverBytesItsNameHolds) {
  const struct {
    UINT codePage;
    const char* name;
  } folders[] = {{1252, "Caf\xE9"}, {932, "\x83\x5C"}, {936, "\xD5\x5C"}, {936, "\xD6\xD0"}};
  for (const auto& f : folders) {
    if (f.codePage != GetACP()) continue;
    testing::TempFolder temp;
    const std::string folder = temp.Path(f.name);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string program = folder + "\\batch-suffix.exe";
    ASSERT_TRUE(CopyFileA(testing::WinePath(BATCH_SUFFIX_EXE).c_str(), program.c_str(), TRUE));
    RunningTool tool(program, {"", temp.Root()});
    EXPECT_EQ(tool.WorkingFolder(), folder + "\\");
    EXPECT_EQ(tool.Close(), 0u);
  }
}

}  // namespace
}  // namespace batch
