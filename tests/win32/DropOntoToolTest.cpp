// SPDX-License-Identifier: MIT
// The whole Windows tool as a user meets it, under Wine: batch-suffix.exe
// runs, the suffix is typed into its edit box, real files are dragged onto
// its window by an OLE drag source of our own, and the message box and the
// files on disk are checked.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Win32UndoMenu.h"
#include "tests/support/DragOntoTool.h"
#include "tests/support/ToolSuite.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch {
namespace {

using testing::DropSeen;
using testing::Keys;
using testing::kNoticeCaption;
using testing::PressCtrlAnd;
using testing::PressKeys;
using testing::RunningTool;
using testing::TempFolder;

constexpr const char* kDone = "改名完毕！";
constexpr const char* kUndoDone = "撤销完毕！已改回原名 1 个。";
constexpr const char* kSeal = "\xD5\x5C";  // 誠: its second byte is a backslash
constexpr DWORD kCopy = DROPEFFECT_COPY, kMove = DROPEFFECT_MOVE, kLink = DROPEFFECT_LINK;

class DropOntoTool : public testing::ToolSuite {
 protected:
  static DropSeen Drag(IDataObject* data, DWORD allowed, Keys keys) {
    return testing::DragOnto(*tool, data, allowed, keys);
  }

  static DropSeen DropFiles(const TempFolder& folder, const std::vector<std::string>& dropped,
                            DWORD allowed = kCopy, Keys keys = {}) {
    // In UTF-16, as Windows' own shell drags them.
    std::vector<std::wstring> paths;
    for (const std::string& name : dropped) paths.push_back(testing::WideOfAnsi(folder.Path(name)));
    return Drag(testing::NewFileListData(paths), allowed, keys);
  }
};

struct DropCase {
  const char* name;
  std::vector<std::string> before;  // laid out in the folder before the drop
  std::vector<std::string> dropped;
  std::string suffix;
  DWORD allowed;
  Keys keys;
  DWORD effect;  // the effect the tool chose; none means nothing may happen
  std::vector<std::string> tree;  // the folder afterwards
};

TEST_F(DropOntoTool, RenamesWhatIsDroppedAsTheKeysAndSourceAllow) {
  const std::string seal = kSeal;
  const DropCase cases[] = {
      {"one file, no key, copy allowed", {"a.txt=A"}, {"a.txt"}, "png", kCopy | kMove, {}, kCopy,
       {"a.png=A"}},
      {"three paths with a folder among them", {"d.x/", "b.txt=B", "c=C"}, {"b.txt", "d.x", "c"},
       "png", kCopy, {}, kCopy, {"b.png=B", "c.png=C", "d.png/"}},
      {"a dot only in a folder name", {"v.1/", "v.1/readme=R"}, {"v.1/readme"}, "md", kCopy, {},
       kCopy, {"v.1/", "v.1/readme.md=R"}},
      {"the collision chain", {"a.png=P", "a..png=PP", "a.txt=T"}, {"a.txt"}, "png", kCopy, {},
       kCopy, {"a...png=T", "a..png=PP", "a.png=P"}},
      {"two files with one stem, in list order", {"x.doc=D", "x.txt=T"}, {"x.txt", "x.doc"}, "png",
       kCopy, {}, kCopy, {"x..png=D", "x.png=T"}},
      {"already has the suffix: left alone", {"k.png=K", "m.txt=M"}, {"k.png", "m.txt"}, "png",
       kCopy, {}, kCopy, {"k.png=K", "m.png=M"}},
      {"a folder whose name ends in 0x5C", {seal + "/", seal + "/f.txt=F"}, {seal + "/f.txt"},
       "png", kCopy, {}, kCopy, {seal + "/", seal + "/f.png=F"}},
      {"Shift with move allowed", {"s.txt=S"}, {"s.txt"}, "png", kCopy | kMove, {false, true},
       kMove, {"s.png=S"}},
      {"link only, no key", {"l.txt=L"}, {"l.txt"}, "png", kLink, {}, kLink, {"l.png=L"}},
      {"Ctrl without copy allowed", {"n.txt=N"}, {"n.txt"}, "png", kMove | kLink, {true, false},
       DROPEFFECT_NONE, {"n.txt=N"}},
      {"Ctrl and Shift", {"n.txt=N"}, {"n.txt"}, "png", kCopy | kMove | kLink, {true, true},
       DROPEFFECT_NONE, {"n.txt=N"}},
      {"an empty edit box", {"e.txt=E"}, {"e.txt"}, "", kCopy, {}, kCopy, {"e=E"}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Lay(c.before);
    tool->TypeIntoEditBox(c.suffix);

    const DropSeen seen = DropFiles(folder, c.dropped, c.allowed, c.keys);
    EXPECT_EQ(seen.drag.effect, c.effect);
    EXPECT_TRUE(seen.answeredWithBoxUnanswered) << "the source waited for the user";
    if (c.effect != DROPEFFECT_NONE) {
      // Refused even though the renames ran: no source deletes what it moved.
      EXPECT_EQ(seen.drag.answer, E_FAIL);
      EXPECT_EQ(seen.notice, std::optional<std::string>(kDone));
    } else {
      EXPECT_EQ(seen.notice, std::nullopt);
    }
    EXPECT_EQ(folder.Tree(), c.tree);
  }
}

TEST_F(DropOntoTool, TakesNothingFromTextOnlyData) {
  TempFolder folder;
  folder.MakeFile("t.txt", "t");
  tool->TypeIntoEditBox("png");
  const DropSeen seen = Drag(testing::NewTextData(folder.Path("t.txt")), kCopy | kMove, {});
  EXPECT_EQ(seen.drag.effect, DROPEFFECT_NONE);
  EXPECT_EQ(seen.notice, std::nullopt);
  EXPECT_EQ(folder.Tree(), std::vector<std::string>{"t.txt=t"});
}

TEST_F(DropOntoTool, ReadsTheEditBoxAfreshAtEveryDrop) {
  TempFolder folder;
  folder.MakeFile("a.txt", "a");
  folder.MakeFile("b.txt", "b");
  tool->TypeIntoEditBox("png");
  EXPECT_EQ(DropFiles(folder, {"a.txt"}).notice, std::optional<std::string>(kDone));
  tool->TypeIntoEditBox("jpg");
  EXPECT_EQ(tool->EditBoxText(), "jpg");
  EXPECT_EQ(DropFiles(folder, {"b.txt"}).notice, std::optional<std::string>(kDone));
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.png=a", "b.jpg=b"}));
}

TEST_F(DropOntoTool, NamesEachPathItCouldNotRenameAndWhy) {
  TempFolder folder;
  folder.MakeFile("ok.txt", "ok");
  folder.MakeFile("held.txt", "held");
  // Held open without sharing, as a program working on it would.
  HANDLE held = CreateFileA(folder.Path("held.txt").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  tool->TypeIntoEditBox("png");
  const DropSeen seen = DropFiles(folder, {"ok.txt", "gone.txt", "held.txt"});
  CloseHandle(held);
  EXPECT_EQ(seen.notice, "改名完毕！\r\n其中 2 个未能改名。\r\n\r\n" + folder.Path("gone.txt") +
                             "：找不到文件。\r\n" + folder.Path("held.txt") + "：共享冲突。");
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"held.txt=held", "ok.png=ok"}));
}

void PressCtrlV(const RunningTool& tool) { PressCtrlAnd(tool, 'V'); }

TEST_F(DropOntoTool, FilesCopiedOrCutInExplorerArePastedWithCtrlVAndRenamedInPlace) {
  OleInitialize(nullptr);
  for (const DWORD preferred : {kCopy, kMove}) {
    SCOPED_TRACE(preferred == kCopy ? "copied" : "cut");
    TempFolder folder;
    folder.Lay({"a.txt=A", "b.doc=B", "c=C"});
    tool->TypeIntoEditBox("png");
    IDataObject* data = testing::NewCopiedFilesData({folder.Path("a.txt"), folder.Path("b.doc")}, preferred);
    ASSERT_EQ(OleSetClipboard(data), S_OK);
    ASSERT_EQ(OleFlushClipboard(), S_OK);  // rendered now: the tool waits on no thread of ours
    data->Release();

    PressCtrlV(*tool);
    EXPECT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kDone));
    tool->DismissBox(kNoticeCaption);
    EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.png=A", "b.png=B", "c=C"}));
    EXPECT_EQ(tool->EditBoxText(), "png");
    // Nothing told the clipboard that a move or a paste was done: Explorer
    // would delete the originals of a cut, the very files just renamed.
    for (const char* told : {CFSTR_PERFORMEDDROPEFFECT, CFSTR_PASTESUCCEEDED, CFSTR_LOGICALPERFORMEDDROPEFFECT}) {
      EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormatA(told))) << told;
    }
  }
  OleSetClipboard(nullptr);
  OleUninitialize();
}

TEST_F(DropOntoTool, NamesAtOnceANameThatOnlyTrailingDotsWouldChange) {
  // Win32 drops trailing dots and spaces: "a.", "a.." and "a. ." all are "a".
  for (const char* suffix : {"", ".", " ."}) {
    SCOPED_TRACE(suffix);
    TempFolder folder;
    folder.Lay({"a=A", "a.txt=T"});
    tool->TypeIntoEditBox(suffix);
    const DropSeen seen = DropFiles(folder, {"a.txt"});
    EXPECT_EQ(seen.notice, "改名完毕！\r\n其中 1 个未能改名。\r\n\r\n" + folder.Path("a.txt") + "：新名称已被占用");
    EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.txt=T", "a=A"}));
  }
}

TEST_F(DropOntoTool, RefusesASuffixThatWouldMoveFilesIntoTheFolderBeside) {
  TempFolder folder;
  folder.MakeFolder("a");
  folder.MakeFile("a.txt", "a");
  tool->TypeIntoEditBox("\\x");
  const DropSeen seen = DropFiles(folder, {"a.txt"});
  EXPECT_EQ(seen.notice, "改名完毕！\r\n其中 1 个未能改名。\r\n\r\n" + folder.Path("a.txt") +
                             "：新后缀不能含有路径分隔符");
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.txt=a", "a/"}));
}

// Ctrl+Z takes the last drop back: names and contents as they were, the
// folder with what it holds; then a second Ctrl+Z does nothing at all. In a
// window of its own: the suite's still holds the batches of the tests before.
TEST_F(DropOntoTool, CtrlZTakesTheLastDropBackOnce) {
  RunningTool own(testing::WinePath(BATCH_SUFFIX_EXE));
  struct Restore {
    RunningTool* suite;
    ~Restore() { tool = suite; }
  } restore{std::exchange(tool, &own)};
  TempFolder folder;
  const std::vector<std::string> before = {"a.txt=A", "b.doc=B", "c.png=P", "c.txt=C", "dir.old/", "dir.old/in=I"};
  folder.Lay(before);
  tool->TypeIntoEditBox("png");
  EXPECT_EQ(DropFiles(folder, {"a.txt", "b.doc", "dir.old", "c.txt"}).notice, std::optional<std::string>(kDone));
  EXPECT_EQ(folder.Tree(),
            (std::vector<std::string>{"a.png=A", "b.png=B", "c..png=C", "c.png=P", "dir.png/", "dir.png/in=I"}));

  PressCtrlAnd(*tool, 'Z');
  EXPECT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>("撤销完毕！已改回原名 4 个。"));
  tool->DismissBox(kNoticeCaption);
  EXPECT_EQ(folder.Tree(), before);

  // The second Ctrl+Z is handled before the key typed after it shows.
  PressCtrlAnd(*tool, 'Z');
  PressKeys(*tool, {{VK_END, true}, {VK_END, false}, {'X', true}, {'X', false}});
  EXPECT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() == "pngx"; })) << tool->EditBoxText();
  EXPECT_FALSE(tool->BoxShown(kNoticeCaption));
  EXPECT_EQ(folder.Tree(), before);
}

TEST_F(DropOntoTool, CtrlZTakesPastedFilesBack) {
  OleInitialize(nullptr);
  TempFolder folder;
  folder.Lay({"f.txt=F"});
  tool->TypeIntoEditBox("png");
  IDataObject* data = testing::NewCopiedFilesData({folder.Path("f.txt")}, kCopy);
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  ASSERT_EQ(OleFlushClipboard(), S_OK);
  data->Release();
  PressCtrlV(*tool);
  EXPECT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kDone));
  tool->DismissBox(kNoticeCaption);
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"f.png=F"}));

  PressCtrlAnd(*tool, 'Z');
  EXPECT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kUndoDone));
  tool->DismissBox(kNoticeCaption);
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"f.txt=F"}));
  OleSetClipboard(nullptr);
  OleUninitialize();
}

// An entry is taken back only from its own new name to a free old name:
// otherwise both names keep what they hold, and the box names the path left.
TEST_F(DropOntoTool, CtrlZLeavesWhatChangedSinceTheDrop) {
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> change;
    const char* reason;
    std::vector<std::string> after;
  } cases[] = {
      {"the old name is taken again", [](const TempFolder& f) { f.MakeFile("d.txt", "N"); }, "原名称已被占用",
       {"d.png=D", "d.txt=N"}},
      {"another file stands at the new name",
       [](const TempFolder& f) {
         ASSERT_TRUE(DeleteFileA(f.Path("d.png").c_str()));
         f.MakeFile("d.png", "N");
       },
       "改名后的名称已是另一个文件或文件夹", {"d.png=N"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Lay({"d.txt=D"});
    tool->TypeIntoEditBox("png");
    EXPECT_EQ(DropFiles(folder, {"d.txt"}).notice, std::optional<std::string>(kDone));
    c.change(folder);
    PressCtrlAnd(*tool, 'Z');
    EXPECT_EQ(tool->WaitForBox(kNoticeCaption),
              std::optional<std::string>("撤销完毕！已改回原名 0 个。\r\n1 个未能撤销，已不再记录：\r\n\r\n" +
                                         folder.Path("d.png") + "：" + c.reason));
    tool->DismissBox(kNoticeCaption);
    EXPECT_EQ(folder.Tree(), c.after);
  }
}

// The system menu's item runs the same undo, whatever the box holds.
TEST_F(DropOntoTool, TheSystemMenuItemTakesTheLastDropBack) {
  TempFolder folder;
  folder.Lay({"g.txt=G"});
  tool->TypeIntoEditBox("png");
  EXPECT_EQ(DropFiles(folder, {"g.txt"}).notice, std::optional<std::string>(kDone));
  tool->TypeIntoEditBox("jpg");
  PostMessageA(tool->Window(), WM_SYSCOMMAND, kUndoBatchCommand, 0);
  EXPECT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kUndoDone));
  tool->DismissBox(kNoticeCaption);
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"g.txt=G"}));
}

// Typed over after a drop, Ctrl+Z is the box's own undo of typing.
TEST_F(DropOntoTool, CtrlZAfterTypingUndoesTheTypingAndLeavesTheFiles) {
  TempFolder folder;
  folder.Lay({"e.txt=E"});
  tool->TypeIntoEditBox("png");
  EXPECT_EQ(DropFiles(folder, {"e.txt"}).notice, std::optional<std::string>(kDone));
  tool->TypeIntoEditBox("jpg");
  PressCtrlAnd(*tool, 'Z');
  EXPECT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() != "jpg"; })) << "the typing stayed";
  EXPECT_FALSE(tool->BoxShown(kNoticeCaption));
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"e.png=E"}));
}

}  // namespace
}  // namespace batch
