// SPDX-License-Identifier: MIT
// The tool's two handlers inside the process shell, against a recording
// platform: the Created handler registers the main window with 拖放对象1, and
// a drop on it renames real files with the edit box's text as the suffix.

#include <gtest/gtest.h>

#include "tests/support/NativeFileSystem.h"
#include "shell/drop/DropTarget.h"
#include "tool/HintLine.h"
#include "tool/MainWindow.h"
#include "tool/WireTool.h"
#include "tests/shell/FakeProcessPort.h"
#include "tests/support/ScriptedData.h"
#include "tests/support/RenameFakes.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::FakeControl;
using Log = std::vector<std::string>;

// A drop target whose platform registration is only logged.
class LoggedDropTarget final : public DropTarget {
 public:
  LoggedDropTarget(const ComponentContext& context, Log& log)
      : DropTarget(*DropTargetSettingsOf(context.entry), context.events, context.entry.id), log_(log) {}

 private:
  bool RegisterWithPlatform(NativeHandle window) override {
    log_.push_back("RegisterDragDrop " + std::to_string(window));
    return true;
  }
  Log& log_;
};

struct Program {
  explicit Program(StartRequest start = {}) {
    parts.start = std::move(start);
    WireTool(shell, parts);
    shell.InitRuntime();
    shell.LoadStartWindow(kMainWindowId);
  }

  DropTarget& Target() {
    return dynamic_cast<DropTarget&>(*shell.FindComponent(kMainWindowId, kDropTargetId));
  }

  Log log, controlLog;
  testing::FakeProcessPort port;
  ProcessShell shell{port};
  NativeFileSystem files;
  testing::RecordedNotices notice{log};
  ComponentCreator fakeControl = [this](const ComponentContext& context) {
    return std::make_unique<FakeControl>(context, controlLog);
  };
  PlatformParts parts{fakeControl, fakeControl,
                      [this](const ComponentContext& context) {
                        return std::make_unique<LoggedDropTarget>(context, log);
                      },
                      {files, notice, kNativePaths}};
};

TEST(WireTool, CreatedRegistersTheMainWindowWithItsDropTargetOnce) {
  Program p;
  EXPECT_EQ(p.log, Log{"RegisterDragDrop " + std::to_string(testing::FakeProcessPort::kHandle)});
  EXPECT_FALSE(p.Target().RegisterDropWindow(testing::FakeProcessPort::kHandle));
}

TEST(WireTool, ADropRenamesWithTheEditBoxTextAndShowsTheNotice) {
  Program p;
  testing::TempFolder folder;
  folder.MakeFile("a.txt", "a");
  folder.MakeFile("b", "b");
  p.log.clear();

  testing::ScriptedData data({folder.Path("a.txt"), folder.Path("b")});
  DropEffects effect = kEffectCopy;
  p.Target().DragEnter(data, 0, effect);
  EXPECT_FALSE(p.Target().Drop(data, 0, effect));
  EXPECT_EQ(folder.Tree(), (Log{"a.txt=a", "b=b"}));  // the source is answered first
  p.shell.RunPendingWork();                             // then the window's loop renames
  EXPECT_EQ(folder.Tree(), (Log{"a.png=a", "b.png=b"}));  // the fake edit box holds "png"
  EXPECT_EQ(p.log, Log{"改名完毕！"});
  EXPECT_EQ(p.notice.captions, Log{"信息："});
}

// The window's undo: from the window's loop, as a drop's renames are, so
// that a drop waits for it; and only once.
TEST(WireTool, TheUndoCommandTakesTheLastDropBackOnce) {
  Program p;
  testing::TempFolder folder;
  folder.MakeFile("a.txt", "a");
  folder.MakeFolder("dir.old");
  EXPECT_FALSE(p.shell.StateOf(kMainWindowId, WindowCommand::UndoBatch).enabled);  // nothing yet

  testing::ScriptedData data({folder.Path("a.txt"), folder.Path("dir.old")});
  DropEffects effect = kEffectCopy;
  p.Target().DragEnter(data, 0, effect);
  EXPECT_FALSE(p.Target().Drop(data, 0, effect));
  p.shell.RunPendingWork();
  ASSERT_EQ(folder.Tree(), (Log{"a.png=a", "dir.png/"}));
  const CommandState state = p.shell.StateOf(kMainWindowId, WindowCommand::UndoBatch);
  EXPECT_TRUE(state.enabled && state.claimsKey);  // the fake box still holds "png"

  p.log.clear();
  p.shell.RunCommand(kMainWindowId, WindowCommand::UndoBatch);
  EXPECT_TRUE(p.shell.WorkQueuedOrRunning());  // queued: a drag now is turned away
  EXPECT_EQ(folder.Tree(), (Log{"a.png=a", "dir.png/"}));
  p.shell.RunPendingWork();
  EXPECT_EQ(folder.Tree(), (Log{"a.txt=a", "dir.old/"}));
  EXPECT_EQ(p.log, Log{"撤销完毕！已改回原名 2 个。"});

  p.shell.RunCommand(kMainWindowId, WindowCommand::UndoBatch);
  EXPECT_FALSE(p.shell.WorkQueuedOrRunning());
  EXPECT_FALSE(p.shell.StateOf(kMainWindowId, WindowCommand::UndoBatch).enabled);
}

DroppedFiles FilesOf(std::initializer_list<std::string> paths) {
  DroppedFiles files;
  for (const std::string& path : paths) files.paths.push_back(Text::FromBytes(path));
  return files;
}

CommandState WaitingState(Program& p) { return p.shell.StateOf(kMainWindowId, WindowCommand::RenameWaiting); }

// The start's paths wait, counted on the hint line, through a drop of other
// files; Enter's command renames them as a drop, once, and the line says
// its own text again.
TEST(WireTool, StartPathsWaitForEnterAndAreRenamedAsADrop) {
  testing::TempFolder folder;
  folder.MakeFile("a.txt", "a");
  folder.MakeFile("dropped.txt", "d");
  DroppedFiles files = FilesOf({folder.Path("a.txt"), folder.Path("missing.txt")});
  files.leftOut.emplace_back(CodedText{Text::FromBytes("bad"), TextCoding::System}, Text::FromBytes("不行"), 2);
  Program p({.files = std::move(files)});
  const std::string waiting = "Caption " + WaitingText(3);
  EXPECT_EQ(std::count(p.controlLog.begin(), p.controlLog.end(), waiting), 1);
  EXPECT_TRUE(WaitingState(p).claimsKey && WaitingState(p).enabled);

  testing::ScriptedData data({folder.Path("dropped.txt")});
  DropEffects effect = kEffectCopy;
  p.Target().DragEnter(data, 0, effect);
  EXPECT_FALSE(p.Target().Drop(data, 0, effect));
  EXPECT_FALSE(WaitingState(p).enabled);  // not while the drop is queued
  p.shell.RunPendingWork();
  EXPECT_EQ(folder.Tree(), (Log{"a.txt=a", "dropped.png=d"}));
  EXPECT_TRUE(WaitingState(p).claimsKey && WaitingState(p).enabled);

  p.log.clear();
  p.controlLog.clear();
  p.shell.RunCommand(kMainWindowId, WindowCommand::RenameWaiting);
  EXPECT_FALSE(WaitingState(p).claimsKey);
  EXPECT_EQ(p.controlLog, Log{std::string("Caption ") + kHintCaption});
  p.shell.RunPendingWork();
  EXPECT_EQ(folder.Tree(), (Log{"a.png=a", "dropped.png=d"}));
  ASSERT_EQ(p.log.size(), 1u);  // one box, naming the missing path and the item left out
  EXPECT_NE(p.log[0].find("missing.txt"), std::string::npos);
  EXPECT_NE(p.log[0].find("bad"), std::string::npos);

  p.shell.RunCommand(kMainWindowId, WindowCommand::RenameWaiting);  // nothing waits now
  EXPECT_FALSE(p.shell.WorkQueuedOrRunning());
}

// With a suffix the box gets it as typed, and the paths are renamed from the
// window's loop, without a key.
TEST(WireTool, StartPathsWithASuffixAreRenamedOnceTheLoopRuns) {
  testing::TempFolder folder;
  folder.MakeFile("a.txt", "a");
  Program p({.suffix = "png", .files = FilesOf({folder.Path("a.txt")})});
  EXPECT_EQ(std::count(p.controlLog.begin(), p.controlLog.end(), "LiveText png"), 1);
  EXPECT_FALSE(WaitingState(p).claimsKey);
  EXPECT_TRUE(p.shell.WorkQueuedOrRunning());
  EXPECT_EQ(folder.Tree(), Log{"a.txt=a"});
  p.log.clear();
  p.shell.RunPendingWork();
  EXPECT_EQ(folder.Tree(), Log{"a.png=a"});
  EXPECT_EQ(p.log, Log{"改名完毕！"});
}

TEST(HintLine, SaysHowFarTheWorkHasGotAtACalmPace) {
  EXPECT_EQ(WorkText(WorkKind::Rename, 12345, 160000), "正在改名：12,345 / 160,000");
  EXPECT_EQ(WorkText(WorkKind::Undo, 0, 999), "正在撤销：0 / 999");
  EXPECT_EQ(WaitingText(1234567), "已收到 1,234,567 个文件，输入新后缀后按回车键改名。");

  Program p;
  HintLine::Clock::time_point now{};
  HintLine line(p.shell, [&now] { return now; });
  line.SetWaiting(2);
  p.controlLog.clear();
  line.ShowWork(WorkKind::Rename, 10, 100000);
  now += HintLine::kBetweenCounts / 2;
  line.ShowWork(WorkKind::Rename, 20, 100000);  // too soon for a screen reader
  now += HintLine::kBetweenCounts / 2;
  line.ShowWork(WorkKind::Rename, 30, 100000);
  line.EndWork();
  EXPECT_EQ(p.controlLog, (Log{"Caption 正在改名：10 / 100,000", "Caption 正在改名：30 / 100,000",
                               "Caption " + WaitingText(2)}));
}

}  // namespace
}  // namespace batch
