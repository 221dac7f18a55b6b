// SPDX-License-Identifier: MIT
// The tool's two handlers inside the process shell, against a recording
// platform: the Created handler registers the main window with 拖放对象1, and
// a drop on it renames real files with the edit box's text as the suffix.

#include <gtest/gtest.h>

#include "tests/support/NativeFileSystem.h"
#include "shell/drop/DropTarget.h"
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
  Program() {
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
  EXPECT_EQ(p.log, Log{"撤销完毕！"});

  p.shell.RunCommand(kMainWindowId, WindowCommand::UndoBatch);
  EXPECT_FALSE(p.shell.WorkQueuedOrRunning());
  EXPECT_FALSE(p.shell.StateOf(kMainWindowId, WindowCommand::UndoBatch).enabled);
}

}  // namespace
}  // namespace batch
