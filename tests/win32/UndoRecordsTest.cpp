// SPDX-License-Identifier: MIT
// The records of the Windows program's batches, under Wine, with keys typed
// through the input queue: Ctrl+Z goes back batch by batch, a batch that
// renamed nothing keeps the earlier ones, the typing since a batch is undone
// before the batch (at once, however it was typed), and the records outlive
// the window: after Esc and Esc and a new start, in a second window once the
// first has closed, and after a paste of 10,000 files ended by
// TerminateProcess; another window's batch goes back only after a question,
// answered 否 and then 是. A file held open without delete sharing keeps its
// batch next, and a retry in vain asks before giving it up. The records go
// once taken back. Where the state folder cannot be written, each batch says
// that its undo lasts only until the window closes.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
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

// The box after an undo that took `count` entries back.
std::optional<std::string> Undone(int count) {
  return "撤销完毕！已改回原名 " + std::to_string(count) + " 个。";
}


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

// The question that the tool asks next, answered with Return (是) or Esc (否),
// and gone: no box is left, or the next one says something else. A box on
// its way out has no text left to read.
std::optional<std::string> AnswerQuestion(const RunningTool& tool, bool yes) {
  const auto asks = [](const std::optional<std::string>& text) {
    return text && text->find("？") != std::string::npos;
  };
  const bool asked = testing::WaitUntil([&] { return asks(tool.WaitForBox(kNoticeCaption)); });
  const std::optional<std::string> text = tool.WaitForBox(kNoticeCaption);
  EXPECT_TRUE(asked) << text.value_or("no box");
  const WORD key = yes ? VK_RETURN : VK_ESCAPE;
  testing::PressOnForeground({{key, true}, {key, false}});
  EXPECT_TRUE(testing::WaitUntil([&] {
    if (!tool.BoxShown(kNoticeCaption)) return true;
    const std::optional<std::string> next = tool.WaitForBox(kNoticeCaption);
    return next && !next->empty() && !asks(next);
  })) << "the question stays up";
  return text;
}

// Ctrl+Z on the batch of a window that has ended: the question, answered
// 是, then the box after the undo.
std::optional<std::string> UndoOthersByKey(const RunningTool& tool) {
  PressCtrlAnd(tool, 'Z');
  AnswerQuestion(tool, true);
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
  // True once no record file is left in the state folder (a record goes
  // as its last handle is closed, just after the undo's box).
  bool NoRecordsLeft() const {
    return testing::WaitUntil([&] {
      WIN32_FIND_DATAA found;
      HANDLE search = FindFirstFileA(state_.Path("batch-suffix/*.undo").c_str(), &found);
      if (search == INVALID_HANDLE_VALUE) return true;
      FindClose(search);
      return false;
    });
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
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), Tree{"a.txt=A"});
  EXPECT_EQ(tool->EditBoxText(), "png");
  ExpectUndoDoesNothing(*tool);
}

// The edit control's own undo has one level, which would toggle between the
// last two texts for ever: one Ctrl+Z brings back the text the box held when
// the batch ended, whatever was typed, and the next takes the batch back.
TEST_F(UndoRecords, CtrlZAfterTypingAndBackSpaceBringsTheBoxBackThenTheBatch) {
  auto tool = Start();
  TempFolder folder;
  folder.Lay({"a.txt=A"});
  TypeSuffix(*tool, "png");
  EXPECT_EQ(Drop(*tool, folder, {"a.txt"}), std::optional<std::string>(kDone));
  PressKeys(*tool, {{VK_END, true}, {VK_END, false}, {'X', true}, {'X', false}, {VK_BACK, true}, {VK_BACK, false},
                    {'Y', true}, {'Y', false}});
  ASSERT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() == "pngy"; })) << tool->EditBoxText();
  PressCtrlAnd(*tool, 'Z');
  EXPECT_TRUE(testing::WaitUntil([&] { return tool->EditBoxText() == "png"; })) << tool->EditBoxText();
  EXPECT_FALSE(tool->BoxShown(kNoticeCaption));
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), Tree{"a.txt=A"});
  EXPECT_EQ(tool->EditBoxText(), "png");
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
    EXPECT_EQ(UndoByKey(*tool), Undone(1));
    EXPECT_EQ(folder.Tree(), after);
  }
  ExpectUndoDoesNothing(*tool);
  EXPECT_EQ(folder.Tree(), steps[2]);
  EXPECT_TRUE(NoRecordsLeft()) << "each record goes once taken back";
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
  EXPECT_EQ(UndoByKey(*tool), Undone(2));
  EXPECT_EQ(folder.Tree(), (Tree{"c.txt=C", "f1.txt=1", "f2.txt=2", "k.png=K"}));

  EXPECT_EQ(Drop(*tool, folder, {"c.txt"}), std::optional<std::string>(kDone));
  EXPECT_EQ(Drop(*tool, folder, {"k.png"}), std::optional<std::string>(kDone));  // already so named
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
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
  // Another window's batch: 否 keeps it, 是 takes it back.
  PressCtrlAnd(*tool, 'Z');
  const std::string folderName = folder.Root().substr(folder.Root().find_last_of('\\') + 1);
  const std::string question = AnswerQuestion(*tool, false).value_or("");
  EXPECT_NE(question.find("在“" + folderName + "”中改名的 1 个文件和文件夹？"), std::string::npos);
  // The batch's day, as the local clock gives it now.
  SYSTEMTIME today;
  GetLocalTime(&today);
  char day[8];
  std::snprintf(day, sizeof day, "%02u-%02u", today.wMonth, today.wDay);
  EXPECT_EQ(question.rfind("撤销 " + std::string(day) + " ", 0), 0u) << question;
  EXPECT_EQ(folder.Tree(), Tree{"y.png=Y"});
  EXPECT_EQ(UndoOthersByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), Tree{"y.txt=Y"});
  EXPECT_TRUE(NoRecordsLeft());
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
  EXPECT_EQ(UndoByKey(*b), Undone(1));
  EXPECT_EQ(folder.Tree(), (Tree{"a.png=A", "b.txt=B"}));
  ExpectUndoDoesNothing(*b);  // A still runs: its batch is its own
  EXPECT_EQ(a->Close(), std::optional<DWORD>(0));
  EXPECT_EQ(UndoOthersByKey(*b), Undone(1));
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
  EXPECT_EQ(UndoOthersByKey(*tool).value_or("").rfind("撤销完毕！已改回原名 ", 0), 0u);
  for (const std::string& name : names) {
    EXPECT_TRUE(folder.Exists(name)) << name << " stays renamed";
  }
  EXPECT_EQ(folder.Tree().size(), static_cast<std::size_t>(kFiles + 1));
  ExpectUndoDoesNothing(*tool);
}

// A file held open by another program without delete sharing cannot move
// for now: its batch stays next, a retry in vain asks before giving it up
// (否 keeps it), and once the file is let go it goes back; the older batch
// waits meanwhile.
TEST_F(UndoRecords, AFileHeldOpenKeepsItsBatchNext) {
  auto tool = Start();
  TempFolder folder;
  folder.Lay({"o.txt=O", "r.txt=R"});
  TypeSuffix(*tool, "png");
  EXPECT_EQ(Drop(*tool, folder, {"o.txt"}), std::optional<std::string>(kDone));
  EXPECT_EQ(Drop(*tool, folder, {"r.txt"}), std::optional<std::string>(kDone));
  HANDLE held = CreateFileA(folder.Path("r.png").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string refused = UndoByKey(*tool).value_or("");
  EXPECT_EQ(refused.rfind("撤销完毕！已改回原名 0 个。\r\n1 个暂时未能撤销，仍留在记录中，再按 Ctrl+Z 可再试：", 0), 0u)
      << refused;
  PressCtrlAnd(*tool, 'Z');
  EXPECT_NE(AnswerQuestion(*tool, false).value_or("").find("放弃撤销这些文件和文件夹吗？"), std::string::npos);
  EXPECT_EQ(folder.Tree(), (Tree{"o.png=O", "r.png=R"}));
  CloseHandle(held);
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), (Tree{"o.png=O", "r.txt=R"}));
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), (Tree{"o.txt=O", "r.txt=R"}));
}

TEST_F(UndoRecords, WhereTheStateFolderCannotBeWrittenEachBatchSaysSo) {
  TempFolder folder;
  folder.Lay({"m.txt=M", "n.txt=N", "not-a-folder=F"});
  auto tool = Start({.stateFolder = folder.Path("not-a-folder")});
  TypeSuffix(*tool, "png");
  const std::optional<std::string> inMemory(std::string(kDone) + "\r\n撤销记录无法写入磁盘：本次改名只能在关闭窗口前撤销。");
  EXPECT_EQ(Drop(*tool, folder, {"m.txt"}), inMemory);
  EXPECT_EQ(Drop(*tool, folder, {"n.txt"}), inMemory);
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(UndoByKey(*tool), Undone(1));
  EXPECT_EQ(folder.Tree(), (Tree{"m.txt=M", "n.txt=N", "not-a-folder=F"}));
}

}  // namespace
}  // namespace batch
