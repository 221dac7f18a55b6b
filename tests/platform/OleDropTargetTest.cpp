// SPDX-License-Identifier: MIT
// The OLE drop target under Wine: the file list read from a real HDROP block,
// the COM identity and lifetime, and the notifications with real data objects.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/OleDraggedData.h"
#include "platform/win32/OleDropTarget.h"
#include "shell/drop/WindowsPathCheck.h"
#include "tests/support/OleDragSource.h"
#include "tests/support/QueuedEvents.h"

namespace batch {
namespace {

using testing::NewDropFiles;

// The window shell's delivery: every event raised, "<number>:<text>", once
// the window's loop has run what a drop queued.
struct LoggedEvents {
  std::vector<std::string> raised;
  testing::QueuedEvents sink{[this](ComponentId, std::int32_t event, TextRef text, std::span<const LeftOutItem>) {
    raised.push_back(std::to_string(event) + ":" + std::string(text.View()));
  }};
};

DropTargetSettings FilesOnly() {
  DropTargetSettings settings;
  settings.SetSwitch(static_cast<int>(DropKind::Files), true);
  return settings;
}

std::unique_ptr<Win32DropTarget> NewTarget(LoggedEvents& events, HWND host = nullptr) {
  return std::make_unique<Win32DropTarget>(FilesOnly(), events.sink, 2, host);
}

class OleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

std::vector<std::string> PathsOf(const DroppedFiles& files) {
  std::vector<std::string> paths;
  for (const Text& path : files.paths) paths.emplace_back(path.View());
  return paths;
}

TEST(ReadDroppedPaths, ReadsEveryPathWholeInListOrder) {
  const std::string longPath = "C:\\" + std::string(150, 'a') + "\\" + std::string(150, 'b') + ".txt";
  const std::vector<std::vector<std::string>> lists = {
      {"C:\\d\\a.txt"},
      {longPath},
      {"C:\\z\\c", "C:\\\xD5\x5C\\a.txt", "C:\\a"},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.size());
    HGLOBAL block = NewDropFiles(list);
    const DroppedFiles files = ReadDroppedPaths(static_cast<HDROP>(block));
    GlobalFree(block);
    EXPECT_EQ(PathsOf(files), list);
    EXPECT_TRUE(files.leftOut.empty());
  }
  EXPECT_GT(longPath.size(), 260u);
}

// A shell's UTF-16 list: what code page 936 cannot hold exactly, and what
// Win32 would resolve to another file, is left out with its reason and its
// place; the rest arrives as ANSI bytes.
TEST(ReadDroppedPaths, LeavesOutWhatNoAnsiPathNamesExactly) {
  const std::vector<std::wstring> dropped = {
      L"C:\\d\\c\u00e2te.txt",       // best fit: cate.txt
      L"C:\\d\\\u6587.txt",         // 文: in the code page
      L"C:\\d\\file\u00b2.txt",     // best fit: file2.txt
      L"C:\\d\\\U0001F600.txt",     // no fit at all: ?
      L"C:\\e\\d.x\u20ac\\readme",  // €: the one-byte 0x80
      L"C:/e/dir.d/readme",
      L"rel.txt",
      L"C:\\d\\a\r\nb.txt",
      L"C:\\d\\a.txt.",
      L"C:\\d\\sp.txt ",
      L"C:\\d\\aux.txt",
  };
  const std::vector<std::string> paths = {"C:\\d\\\xCE\xC4.txt", "C:\\e\\d.x\x80\\readme",
                                          "C:/e/dir.d/readme"};
  const std::vector<std::pair<std::string, std::int32_t>> leftOut = {
      {kNotInCodePage, 0},        {kNotInCodePage, 1},        {kNotInCodePage, 1},
      {kNotAFullPath, 3},         {kLineBreakInPath, 3},      {kNameEndsInDotOrSpace, 3},
      {kNameEndsInDotOrSpace, 3}, {kDeviceName, 3},
  };
  HGLOBAL block = NewDropFiles(dropped);
  const DroppedFiles files = ReadDroppedPaths(static_cast<HDROP>(block));
  GlobalFree(block);
  EXPECT_EQ(PathsOf(files), paths);
  std::vector<std::pair<std::string, std::int32_t>> reasons;
  for (const LeftOutItem& item : files.leftOut) reasons.emplace_back(item.reason.View(), item.position);
  EXPECT_EQ(reasons, leftOut);
  ASSERT_FALSE(files.leftOut.empty());
  // Named as it is, not as the code page's best fit ("cate.txt").
  EXPECT_EQ(files.leftOut[0].item.text.View(), "C:\\d\\c\xC3\xA2te.txt");
  EXPECT_EQ(files.leftOut[0].item.coding, TextCoding::Utf8);
  EXPECT_EQ(files.leftOut[3].item.coding, TextCoding::System);
}

// Lists that a broken source may hand over: nothing past the block's end is
// read, and no unfinished name is taken as a path.
TEST(ReadDroppedPaths, ReadsNothingPastTheBlock) {
  const std::string whole = "C:\\d\\a.txt";
  const std::string unfinished = "C:\\d\\" + std::string(28, 'b');
  const std::size_t size = sizeof(DROPFILES) + whole.size() + 1 + unfinished.size();
  const struct {
    const char* name;
    DWORD start;
    std::vector<std::string> paths;
  } cases[] = {
      {"the last name runs to the end", sizeof(DROPFILES), {whole}},
      {"the names start past the end", 4096, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    reinterpret_cast<DROPFILES*>(bytes)->pFiles = c.start;
    std::memcpy(bytes + sizeof(DROPFILES), whole.c_str(), whole.size() + 1);
    std::memcpy(bytes + sizeof(DROPFILES) + whole.size() + 1, unfinished.data(), unfinished.size());
    GlobalUnlock(block);
    ASSERT_EQ(GlobalSize(block), size);
    const DroppedFiles files = ReadDroppedPaths(static_cast<HDROP>(block));
    GlobalFree(block);
    EXPECT_EQ(PathsOf(files), c.paths);
    EXPECT_TRUE(files.leftOut.empty());
  }
}

TEST(OleDropTargetIdentity, AnswersOnlyForItsTwoInterfaces) {
  LoggedEvents events;
  const auto target = NewTarget(events);
  OleDropTarget& object = target->Object();
  const struct {
    const char* name;
    const IID& iid;
    HRESULT answer;
  } cases[] = {
      {"IUnknown", IID_IUnknown, S_OK},
      {"IDropTarget", IID_IDropTarget, S_OK},
      {"IDataObject", IID_IDataObject, E_NOINTERFACE},
      {"IDropSource", IID_IDropSource, E_NOINTERFACE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    void* answered = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(object.QueryInterface(c.iid, &answered), c.answer);
    if (c.answer == S_OK) {
      EXPECT_EQ(answered, static_cast<IDropTarget*>(&object));
      EXPECT_EQ(object.Release(), 1u);  // the control's own reference is left
    } else {
      EXPECT_EQ(answered, nullptr);
    }
  }
}

TEST_F(OleTest, TheControlRegistersOnceAndTakesTheRegistrationWithIt) {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  const auto handle = reinterpret_cast<NativeHandle>(window);
  LoggedEvents events, otherEvents;
  auto target = NewTarget(events, window);
  const auto other = NewTarget(otherEvents);

  EXPECT_TRUE(target->RegisterDropWindow(handle));
  EXPECT_FALSE(target->RegisterDropWindow(handle));
  EXPECT_EQ(RegisterDragDrop(window, &other->Object()), DRAGDROP_E_ALREADYREGISTERED);

  // A reference of the test's own, as OLE keeps one while a drag is under way.
  OleDropTarget& object = target->Object();
  object.AddRef();
  target.reset();
  EXPECT_EQ(RegisterDragDrop(window, &other->Object()), S_OK);  // nothing of the first remains
  RevokeDragDrop(window);

  // What outlives the control hands nothing on and takes nothing.
  IDataObject* data = testing::NewFileListData({"C:\\d\\a.txt"});
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(object.DragEnter(data, 0, POINTL{}, &effect), S_OK);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  effect = DROPEFFECT_COPY;
  EXPECT_EQ(object.Drop(data, 0, POINTL{}, &effect), E_FAIL);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  events.sink.RunLater();
  EXPECT_TRUE(events.raised.empty());
  data->Release();
  EXPECT_EQ(object.Release(), 0u);  // OLE let its references go with the registration

  DestroyWindow(window);
}

TEST_F(OleTest, NotificationsChooseTheEffectAndEveryDropIsRefused) {
  const std::vector<std::string> two = {"C:\\d\\a.txt", "C:\\d\\b"};
  enum Source { kFileList, kFileListAsStream, kTextOnly };
  const struct {
    const char* name;
    Source source;
    std::vector<std::string> files;
    DWORD keys, allowed, effect;
    std::vector<std::string> raised;
  } cases[] = {
      {"one file: its bare path", kFileList, {"C:\\d\\a.txt"}, 0, DROPEFFECT_COPY, DROPEFFECT_COPY,
       {"3:C:\\d\\a.txt"}},
      {"files, no key, copy allowed", kFileList, two, 0, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY,
       {"3:C:\\d\\a.txt\r\nC:\\d\\b\r\n"}},
      {"files, Shift, move allowed", kFileList, two, MK_SHIFT, DROPEFFECT_MOVE, DROPEFFECT_MOVE,
       {"3:C:\\d\\a.txt\r\nC:\\d\\b\r\n"}},
      {"files, Ctrl and Shift", kFileList, two, MK_CONTROL | MK_SHIFT, DROPEFFECT_LINK, DROPEFFECT_NONE, {}},
      {"a file list delivered as a stream: not read", kFileListAsStream, two, 0, DROPEFFECT_COPY,
       DROPEFFECT_COPY, {}},
      {"text only", kTextOnly, {}, 0, DROPEFFECT_COPY, DROPEFFECT_NONE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoggedEvents events;
    const auto target = NewTarget(events);
    OleDropTarget& object = target->Object();
    IDataObject* data = c.source == kFileList           ? testing::NewFileListData(c.files)
                        : c.source == kFileListAsStream ? testing::NewFileListStream(c.files)
                                                        : testing::NewTextData("C:\\d\\a.txt");
    DWORD effect = c.allowed;
    EXPECT_EQ(object.DragEnter(data, c.keys, POINTL{}, &effect), S_OK);
    EXPECT_EQ(effect, c.effect);
    effect = c.allowed;
    EXPECT_EQ(object.DragOver(c.keys, POINTL{}, &effect), S_OK);
    EXPECT_EQ(effect, c.effect);
    effect = c.allowed;
    EXPECT_EQ(object.Drop(data, c.keys, POINTL{}, &effect), E_FAIL);
    EXPECT_EQ(effect, c.effect);
    events.sink.RunLater();
    EXPECT_EQ(events.raised, c.raised);
    data->Release();
  }
}

}  // namespace
}  // namespace batch
