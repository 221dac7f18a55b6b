// SPDX-License-Identifier: MIT
// The records of the Windows program's batches, under Wine, with keys typed
// through the input queue: Ctrl+Z goes back batch by batch, a batch that
// renamed nothing keeps the earlier ones, the typing since a batch is undone
// before the batch, and the records outlive the window: after Esc and Esc
// and a new start, in a second window once the first has closed, and after
// a paste of 10,000 files ended by TerminateProcess. Where the state folder
// cannot be written, the batch says that its undo lasts only until the
// window closes.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/DragOntoTool.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch {
namespace {

using testing::kNoticeCaption;
using testing::PressCtrlAnd;
using testing::PressKeys;
using testing::RunningTool;
using testing::StartOptions;
using testing::TempFolder;
using Tree = std::vector<std::string>;

constexpr const char* kDone = "改名完毕！";
constexpr const char* kUndoDone = "撤销完毕！";


// The suffix typed key by key (letters and digits), after Ctrl+A.
void TypeSuffix(const RunningTool& tool, const std::string& suffix) {
  PressCtrlAnd(tool, 'A');
  for (const char c : suffix) {
    const auto key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(c)));
    PressKeys(tool, {{key, true}, {key, false}});
  }
  ASSERT_TRUE(testing::WaitUntil([&] { return tool.EditBoxText() == suffix; })) << tool.EditBoxText();
}

// A drop of files of the folder; the completion box's text, answered.
std::optional<std::string> Drop(const RunningTool& tool, const TempFolder& folder, const Tree& names) {
  std::vector<std::wstring> paths;
  for (const std::string& name : names) paths.push_back(testing::WideOfAnsi(folder.Path(name)));
  return testing::DragOnto(tool, testing::NewFileListData(paths), DROPEFFECT_COPY).notice;
}

// Files put on the clipboard as Explorer's copy does, then Ctrl+V.
void PasteKeys(const RunningTool& tool, const TempFolder& folder, const Tree& names) {
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(folder.Path(name));
  IDataObject* data = testing::NewCopiedFilesData(paths, DROPEFFECT_COPY);
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  ASSERT_EQ(OleFlushClipboard(), S_OK);  // rendered now: the tool waits on no thread of ours
  data->Release();
  PressCtrlAnd(tool, 'V');
}

// The box that the tool shows next, answered with its OK button.
std::optional<std::string> AnswerBox(const RunningTool& tool) {
  std::optional<std::string> text = tool.WaitForBox(kNoticeCaption);
  tool.DismissBox(kNoticeCaption);
  EXPECT_TRUE(testing::WaitUntil([&] { return !tool.BoxShown(kNoticeCaption); })) << "the box stays up";
  return text;
}

std::optional<std::string> UndoByKey(const RunningTool& tool) {
  PressCtrlAnd(tool, 'Z');
  return AnswerBox(tool);
}

// A Ctrl+Z with nothing left: it is handled before the key typed after it
// shows, and no box comes.
void ExpectUndoDoesNothing(const RunningTool& tool) {
  const std::string before = tool.EditBoxText();
  PressCtrlAnd(tool, 'Z');
  PressKeys(tool, {{VK_END, true}, {VK_END, false}, {'Q', true}, {'Q', false}});
  EXPECT_TRUE(testing::WaitUntil([&] { return tool.EditBoxText() == before + "q"; })) << tool.EditBoxText();
  EXPECT_FALSE(tool.BoxShown(kNoticeCaption));
  PressKeys(tool, {{VK_BACK, true}, {VK_BACK, false}});
  EXPECT_TRUE(testing::WaitUntil([&] { return tool.EditBoxText() == before; })) << tool.EditBoxText();
}

// Each test's windows keep their records in a state folder of the test's
// own, so that no test meets another's.
class UndoRecords : public ::testing::Test {
 protected:
  void SetUp() override { OleInitialize(nullptr); }
  void TearDown() override {
    OleSetClipboard(nullptr);
    OleUninitialize();
  }
  std::unique_ptr<RunningTool> Start() const { return Start({.stateFolder = state_.Root()}); }
  static std::unique_ptr<RunningTool> Start(const StartOptions& options) {
    return std::make_unique<RunningTool>(testing::WinePath(BATCH_SUFFIX_EXE), options);
  }

 private:
  TempFolder state_;
};

TEST_F(UndoRecords, TypingSinceABatchIsUndoneFirstThenTheBatch) {
  auto tool = Start();
  TempFolder folder;
  folder.Lay({"a.txt=A"});
  TypeSuffix(*tool, "png");
  EXPECT_EQ(Drop(*tool, folder, {"a.txt"}), std::optional<std::string>(kDone));
  PressKeys(*tool, {{VK_END, true}, {VK_END, false}, {'X', true}, {'X', false}});
  ASSERT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() == "pngx"; })) << tool->EditBoxText();
  PressCtrlAnd(*tool, 'Z');
  EXPECT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() == "png"; })) << tool->EditBoxText();
  EXPECT_FALSE(tool->BoxShown(kNoticeCaption));
  EXPECT_EQ(folder.Tree(), Tree{"a.png=A"});
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), Tree{"a.txt=A"});
  EXPECT_EQ(tool->EditBoxText(), "png");
  ExpectUndoDoesNothing(*tool);
}

TEST_F(UndoRecords, ThreeBatchesGoBackNewestFirst) {
  auto tool = Start();
  TempFolder folder;
  folder.Lay({"x1.txt=1", "x2.txt=2", "x3.txt=3"});
  TypeSuffix(*tool, "png");
  for (const char* name : {"x1.txt", "x2.txt", "x3.txt"}) Drop(*tool, folder, {name});
  const Tree steps[] = {{"x1.png=1", "x2.png=2", "x3.txt=3"},
                        {"x1.png=1", "x2.txt=2", "x3.txt=3"},
                        {"x1.txt=1", "x2.txt=2", "x3.txt=3"}};
  for (const Tree& after : steps) {
    EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
    EXPECT_EQ(folder.Tree(), after);
  }
  ExpectUndoDoesNothing(*tool);
  EXPECT_EQ(folder.Tree(), steps[2]);
}

TEST_F(UndoRecords, APasteOrDropThatRenamesNothingKeepsTheBatchBefore) {
  auto tool = Start();
  TempFolder folder;
  folder.Lay({"c.txt=C", "f1.txt=1", "f2.txt=2", "k.png=K"});
  TypeSuffix(*tool, "png");
  PasteKeys(*tool, folder, {"f1.txt", "f2.txt"});
  EXPECT_EQ(AnswerBox(*tool), std::optional<std::string>(kDone));
  PasteKeys(*tool, folder, {"f1.txt", "f2.txt"});  // the old names, gone
  const std::optional<std::string> failed = AnswerBox(*tool);
  EXPECT_NE(failed.value_or("").find("其中 2 个未能改名"), std::string::npos) << failed.value_or("");
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), (Tree{"c.txt=C", "f1.txt=1", "f2.txt=2", "k.png=K"}));

  EXPECT_EQ(Drop(*tool, folder, {"c.txt"}), std::optional<std::string>(kDone));
  EXPECT_EQ(Drop(*tool, folder, {"k.png"}), std::optional<std::string>(kDone));  // already so named
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), (Tree{"c.txt=C", "f1.txt=1", "f2.txt=2", "k.png=K"}));
}

TEST_F(UndoRecords, ANewStartTakesBackTheBatchOfAWindowClosedWithEscAndEsc) {
  TempFolder folder;
  folder.Lay({"y.txt=Y"});
  {
    auto tool = Start();
    TypeSuffix(*tool, "png");
    PasteKeys(*tool, folder, {"y.txt"});
    ASSERT_EQ(tool->WaitForBox(kNoticeCaption), std::optional<std::string>(kDone));
    testing::PressOnForeground({{VK_ESCAPE, true}, {VK_ESCAPE, false}});  // the box's
    ASSERT_TRUE(testing::WaitUntil([&] { return !tool->BoxShown(kNoticeCaption); })) << "Esc left the box up";
    PressKeys(*tool, {{VK_ESCAPE, true}, {VK_ESCAPE, false}});  // the window's
    EXPECT_EQ(tool->WaitForExit(), std::optional<DWORD>(0));
  }
  EXPECT_EQ(folder.Tree(), Tree{"y.png=Y"});
  auto tool = Start();
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), Tree{"y.txt=Y"});
}

TEST_F(UndoRecords, EachWindowTakesBackItsOwnAndAnothersOnceThatHasClosed) {
  TempFolder folder;
  folder.Lay({"a.txt=A", "b.txt=B"});
  auto a = Start();
  auto b = Start();
  // Pasted with Ctrl+V, which goes to the window in front, wherever the two
  // windows lie.
  TypeSuffix(*a, "png");
  PasteKeys(*a, folder, {"a.txt"});
  EXPECT_EQ(AnswerBox(*a), std::optional<std::string>(kDone));
  TypeSuffix(*b, "png");
  PasteKeys(*b, folder, {"b.txt"});
  EXPECT_EQ(AnswerBox(*b), std::optional<std::string>(kDone));
  EXPECT_EQ(UndoByKey(*b), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), (Tree{"a.png=A", "b.txt=B"}));
  ExpectUndoDoesNothing(*b);  // A still runs: its batch is its own
  EXPECT_EQ(a->Close(), std::optional<DWORD>(0));
  EXPECT_EQ(UndoByKey(*b), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), (Tree{"a.txt=A", "b.txt=B"}));
}

TEST_F(UndoRecords, ANewWindowTakesBackWhatAKilledPasteRenamed) {
  constexpr int kFiles = 10000;
  TempFolder folder;
  folder.MakeFile("bystander.png", "untouched");
  std::vector<std::string> names;
  for (int i = 1; i <= kFiles; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%05d.txt", i);
    folder.MakeFile(name, "");
    names.push_back(name);
  }
  {
    auto tool = Start();
    TypeSuffix(*tool, "png");
    PasteKeys(*tool, folder, names);
    ASSERT_TRUE(testing::WaitUntil([&] { return folder.Exists("00100.png"); }))
        << "the paste never started";
    tool->Kill();
  }
  int renamed = 0;
  for (const std::string& name : names) {
    if (!folder.Exists(name)) ++renamed;
  }
  std::printf("%d of %d renamed when the program was ended\n", renamed, kFiles);
  auto tool = Start();
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  for (const std::string& name : names) {
    EXPECT_TRUE(folder.Exists(name)) << name << " stays renamed";
  }
  EXPECT_EQ(folder.Tree().size(), static_cast<std::size_t>(kFiles + 1));
  ExpectUndoDoesNothing(*tool);
}

TEST_F(UndoRecords, WhereTheStateFolderCannotBeWrittenTheBoxSaysSoOnce) {
  TempFolder folder;
  folder.Lay({"m.txt=M", "n.txt=N", "not-a-folder=F"});
  auto tool = Start({.stateFolder = folder.Path("not-a-folder")});
  TypeSuffix(*tool, "png");
  EXPECT_EQ(Drop(*tool, folder, {"m.txt"}),
            std::optional<std::string>(std::string(kDone) + "\r\n撤销记录无法写入磁盘：本次改名只能在关闭窗口前撤销。"));
  EXPECT_EQ(Drop(*tool, folder, {"n.txt"}), std::optional<std::string>(kDone));
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(UndoByKey(*tool), std::optional<std::string>(kUndoDone));
  EXPECT_EQ(folder.Tree(), (Tree{"m.txt=M", "n.txt=N", "not-a-folder=F"}));
}

}  // namespace
}  // namespace batch
