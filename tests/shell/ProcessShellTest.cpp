// SPDX-License-Identifier: MIT
// The life of the process against a recording platform: call orders, the
// build, the quit request, the end, the fatal report and event delivery.

#include <gtest/gtest.h>

#include <vector>

#include "shell/process/ProcessShell.h"
#include "tests/shell/FakeProcessPort.h"
#include "tests/support/FatalTrap.h"

namespace batch {
namespace {

using testing::FakeControl;
using testing::ProcessEnded;
using Log = std::vector<std::string>;

// Exit routines are plain function pointers and cannot capture anything, so the two routines below
// log through this pointer instead. Each Program points it at its own log.
Log* routineLog = nullptr;
void FirstRoutine() { routineLog->push_back("first routine"); }
void SecondRoutine() { routineLog->push_back("second routine"); }

// The shell with fake controls and the two handlers, which log their calls.
struct Program {
  Program() {
    // The pointer is set again for each Program, so a routine always logs into the log of the
    // latest Program built.
    routineLog = &port.log;
    // Each of the three control types makes a FakeControl that logs its Create, Arrange, Show,
    // Hide and Release calls into the same log as the port. This gives kBuild one ordered record
    // of them.
    for (auto type : {ComponentType::Label, ComponentType::EditBox, ComponentType::DropTarget}) {
      shell.RegisterComponentType(type, [this](const ComponentContext& context) {
        return std::make_unique<FakeControl>(context, port.log);
      });
    }
    // The handler reads the window handle at call time, which shows that the window exists when
    // the handler runs. With destroyWhenCreated set, it destroys the window from inside the start
    // sequence.
    shell.RegisterHandler(kAttachDropTargetHandler, [this](TextRef, std::span<const LeftOutItem>) {
      port.log.push_back("AttachDropTarget " + std::to_string(shell.WindowHandle(kMainWindowId)));
      if (destroyWhenCreated) port.DestroyWindow(kMainWindowId);
    });
    shell.RegisterHandler(kRenameDroppedFilesHandler, [this](TextRef files,
                                                             std::span<const LeftOutItem> leftOut) {
      // Only the text of each left-out item is logged, in brackets after the files. Its reason and
      // position are not.
      std::string line = "RenameDroppedFiles " + std::string(files.View());
      for (const LeftOutItem& item : leftOut) line += " [" + std::string(item.item.text.View()) + "]";
      port.log.push_back(line);
    });
  }

  // Runs the start sequence, which must end the process; returns the code.
  std::int32_t StartUntilEnded() {
    // On success, StartProgram ends the process through the fake port, which throws ProcessEnded.
    // The exit code comes from that exception rather than from a return value.
    try {
      shell.StartProgram(kMainWindowId);
    } catch (const ProcessEnded& ended) {
      return ended.code;
    }
    // If StartProgram returns normally, the test fails and 0 is returned so that the caller's
    // checks still run.
    ADD_FAILURE() << "the process did not end";
    return 0;
  }

  // The window built and shown, the log emptied.
  void Build() {
    shell.InitRuntime();
    shell.LoadStartWindow(kMainWindowId);
    // The build's own calls are cleared here, so a test's log holds only what happens afterwards.
    port.log.clear();
  }

  // The port must be declared before the shell, because members are built in declaration order and
  // the shell is built holding the port.
  testing::FakeProcessPort port;
  ProcessShell shell{port};
  bool destroyWhenCreated = false;
};

// The controls are created from last to first but arranged first to last. After the
// AttachDropTarget handler runs, the log shows the handle 4660, which is the fake port's handle.
const Log kBuild = {
    "CreateWindow 1", "SetIcons",
    "Create 5", "Create 4", "Create 3", "Create 2",  // reverse stored order
    "Arrange 2 3 4 5",                               // stored order, topmost first
    "Hide 2", "Show 3", "Show 4", "Show 5",          // the drop target never shows
    "AttachDropTarget 4660"};
// Controls are released in ascending order, whatever order they were created in.
const Log kControlsReleased = {"Release 2", "Release 3", "Release 4", "Release 5"};

Log Concat(std::initializer_list<Log> parts) {
  Log all;
  for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ProcessShell, StartsRunsUntilTheWindowClosesAndEndsInOrder) {
  Program p;
  // This callback runs inside RunLoop. By then, starting has registered ReleaseGlobals as the only
  // exit routine. The callback adds FirstRoutine, then destroys the window so that the loop ends.
  p.port.whileLooping = [&] {
    EXPECT_EQ(p.shell.ExitRoutines(), std::vector<ExitRoutine>{&ReleaseGlobals});
    p.shell.RegisterExitRoutine(&FirstRoutine);
    p.port.DestroyWindow(kMainWindowId);
  };
  EXPECT_EQ(p.shell.RunProgram(kMainWindowId), 0);

  // The routine registered during the loop runs after PostQuit 0 and before ReleaseWindowResources
  // and ShutDownDragDrop. ReleaseGlobals adds no entry of its own.
  EXPECT_EQ(p.port.log, Concat({{"InitializeDragDrop", "EnterProgramFolder"},
                                kBuild,
                                {"ShowWindow", "RunLoop", "Destroyed"},
                                kControlsReleased,
                                {"PostQuit 0", "first routine", "ReleaseWindowResources",
                                 "ShutDownDragDrop"}}));

  const std::size_t logged = p.port.log.size();
  // Ending again must not release anything twice.
  p.shell.EndProgram();  // the second call finds nothing left to do
  EXPECT_EQ(p.port.log.size(), logged);
}

// A routine registered twice keeps only its first place, so the list becomes Second, First.
// EndProgram runs the routines in that order and leaves the list empty.
TEST(ProcessShell, ExitRoutinesRunOnceEachInRegistrationOrder) {
  Program p;
  p.shell.RegisterExitRoutine(&SecondRoutine);
  p.shell.RegisterExitRoutine(&FirstRoutine);
  p.shell.RegisterExitRoutine(&SecondRoutine);
  EXPECT_EQ(p.shell.ExitRoutines(), (std::vector<ExitRoutine>{&SecondRoutine, &FirstRoutine}));
  p.shell.EndProgram();
  EXPECT_EQ(p.port.log, (Log{"second routine", "first routine"}));
  EXPECT_TRUE(p.shell.ExitRoutines().empty());
}

TEST(ProcessShell, WindowDestroyedByItsCreatedHandlerSkipsShowAndLoop) {
  Program p;
  p.destroyWhenCreated = true;
  // When the handler destroys the window during the build, StartProgram returns 0 on its own. It
  // never reaches ShowWindow, RunLoop or PostQuit, and never ends the process.
  EXPECT_EQ(p.shell.StartProgram(kMainWindowId), 0);
  EXPECT_EQ(p.port.log, Concat({{"InitializeDragDrop", "EnterProgramFolder"},
                                kBuild,
                                {"Destroyed"},
                                kControlsReleased}));  // no quit request, no loop
  EXPECT_EQ(p.shell.ExitCode(), 0);
}

TEST(ProcessShell, FatalFailuresAtStartShowTheBoxAndEndWithMinusOne) {
  const char* unreadable = "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n\r\n0, 0\r\n";
  const char* notCreated =
      "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n1, 0\r\n窗口：批量修改文件后缀\r\n";
  // ReleaseWindowResources appears only once creating the window has been attempted. A block
  // failure comes before that, so its log skips the release.
  const Log end = {"FatalBox", "ShutDownDragDrop", "EndProcess -1"};
  const Log endAfterWindow = {"FatalBox", "ReleaseWindowResources", "ShutDownDragDrop",
                              "EndProcess -1"};
  const struct {
    const char* what;
    std::function<void(Program&)> arrange;
    const char* box;
    Log log;
  } cases[] = {
      {"block truncated", [](Program& p) { p.port.block.pop_back(); }, unreadable, end},
      {"block empty", [](Program& p) { p.port.block.clear(); }, unreadable, end},
      {"block of another version", [](Program& p) { p.port.block[4] = 2; }, unreadable, end},
      {"window not creatable", [](Program& p) { p.port.windowFails = true; }, notCreated,
       Concat({{"CreateWindow 1"}, endAfterWindow})},
      {"control not creatable",
       [](Program& p) {
         // The edit box factory returns nothing, so the build stops at the second control created.
         // The first control, 5, is released after the box and before the window's resources.
         p.shell.RegisterComponentType(ComponentType::EditBox,
                                       [](const ComponentContext&) { return nullptr; });
       },
       notCreated,
       Concat({{"CreateWindow 1", "SetIcons", "Create 5", "FatalBox", "Release 5",
                "ReleaseWindowResources", "ShutDownDragDrop", "EndProcess -1"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program p;
    // Fatal ends skip the exit routines and still empty their list, as the check on ExitRoutines
    // afterwards shows.
    p.shell.RegisterExitRoutine(&FirstRoutine);  // must not run
    c.arrange(p);
    EXPECT_EQ(p.StartUntilEnded(), -1);
    EXPECT_EQ(p.port.boxText, c.box);
    EXPECT_EQ(p.port.boxCaption, "错误");
    // Every case begins with the two calls made before the window block is read.
    Log expected = {"InitializeDragDrop", "EnterProgramFolder"};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(p.port.log, expected);
    EXPECT_TRUE(p.shell.ExitRoutines().empty());
  }
}

TEST(ProcessShell, UnknownStartWindowIsReportedWithItsIdentifier) {
  Program p;
  p.shell.InitRuntime();
  // The start window's identifier, 42, appears as the first of the two numbers in the box text.
  EXPECT_THROW(p.shell.LoadStartWindow(42), ProcessEnded);
  EXPECT_EQ(p.port.boxText,
            "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n\r\n42, 0\r\n未找到所指定的窗口\r\n");
}

TEST(ProcessShell, RefusedStorageReachesTheFatalBox) {
  Program p;
  p.Build();
  testing::CountingStorage storage(1);
  // A text of 63 bytes asks for 64 bytes, one more than its length, and the box reports that
  // number.
  EXPECT_THROW(Text::FromBytes(std::string(63, 'x')), ProcessEnded);
  EXPECT_EQ(p.port.boxText, "运行时出错!\r\n\r\n错误信息：分配 64 字节内存失败!\r\n\r\n0, 0\r\n");
}

TEST(ProcessShell, EventsReachTheirBoundHandlerOnlyWhileNothingSuppressesThem) {
  Program p;
  // Events that controls raise while they are being built are not delivered, and the suppression
  // count is back to 0 afterwards.
  p.Build();  // the controls raised GotFile while built: nothing was delivered
  EXPECT_EQ(p.shell.EventSuppression(), 0);

  std::vector<LeftOutItem> leftOut;
  // The left-out item carries a coded text, a reason and the position 1. The handler logs only the
  // text.
  leftOut.emplace_back(CodedText{Text::FromBytes("http://h/x"), TextCoding::System}, Text::FromBytes("why"), 1);
  p.shell.DeliverEvent(kDropTargetId, kGotFileEvent, "C:\\d\\a.txt", leftOut);
  // Only the first delivery reaches a handler. An unbound event number, a control with nothing
  // bound and an unknown control id are all passed over without any log entry.
  p.shell.DeliverEvent(kDropTargetId, 0, "unbound event", {});
  p.shell.DeliverEvent(kSuffixBoxId, kGotFileEvent, "nothing bound on this control", {});
  p.shell.DeliverEvent(99, kGotFileEvent, "no such control", {});
  EXPECT_EQ(p.port.log, (Log{"RenameDroppedFiles C:\\d\\a.txt [http://h/x]"}));

  // While the fatal box is up its modal loop still dispatches; nothing runs.
  p.port.whileBoxShown = [&] { p.shell.DeliverEvent(kDropTargetId, kGotFileEvent, "dropped", {}); };
  // Showing the fatal box raises the suppression count, so the delivery made from the box's loop
  // runs no handler. The count is still above zero after the throw.
  EXPECT_THROW(p.shell.ReportFatalError("x", 0, 0, 0), ProcessEnded);
  EXPECT_EQ(std::count(p.port.log.begin(), p.port.log.end(), "RenameDroppedFiles dropped"), 0);
  EXPECT_GT(p.shell.EventSuppression(), 0);
}

TEST(ProcessShell, NoEventReachesAHandlerOnceTheEndHasBegun) {
  Program p;
  p.Build();
  p.shell.EndProgram();
  p.shell.DeliverEvent(kDropTargetId, kGotFileEvent, "late", {});
  EXPECT_EQ(std::count(p.port.log.begin(), p.port.log.end(), "RenameDroppedFiles late"), 0);
}

// In the first program, no work is queued, so a close destroys the window and releases its
// controls straight away.
TEST(ProcessShell, LaterWorkRunsFromTheWindowsLoopAndAnyCloseMeanwhileWaitsForIt) {
  Program p;
  p.Build();
  p.port.CloseWindow(kMainWindowId);  // nothing pending: closed at once
  EXPECT_EQ(p.port.log, Concat({{"Destroyed"}, kControlsReleased}));

  Program q;
  q.Build();
  // Queuing work posts one PostPendingWork. A close made while the work is queued or running is
  // logged as CloseHeld and only goes through once the outer RunPendingWork finishes. The nested
  // RunPendingWork inside the work runs nothing more.
  q.shell.DeliverLater(kDropTargetId, [&] {
    q.port.log.push_back("work");
    EXPECT_TRUE(q.shell.WorkQueuedOrRunning());
    q.port.CloseWindow(kMainWindowId);
    q.shell.RunPendingWork();  // a modal box's loop inside the work: nothing more runs
  });
  EXPECT_TRUE(q.shell.WorkQueuedOrRunning());
  q.port.CloseWindow(kMainWindowId);
  q.shell.RunPendingWork();
  EXPECT_FALSE(q.shell.WorkQueuedOrRunning());
  EXPECT_EQ(q.port.log, Concat({{"PostPendingWork", "CloseHeld", "work", "CloseHeld", "Destroyed"},
                                kControlsReleased}));
}

TEST(ProcessShell, LaterWorkIsDroppedOnceTheEndHasBegun) {
  Program p;
  p.Build();
  bool ran = false;
  // Work queued before EndProgram, and work queued after it, are both dropped. No run executes
  // them, and nothing is left queued.
  p.shell.DeliverLater(kDropTargetId, [&] { ran = true; });
  p.shell.EndProgram();
  p.shell.RunPendingWork();
  p.shell.DeliverLater(kDropTargetId, [&] { ran = true; });
  p.shell.RunPendingWork();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(p.shell.WorkQueuedOrRunning());
}

TEST(ProcessShell, HandlersFindTheWindowHandleAndTheSuffixText) {
  Program p;
  p.Build();
  EXPECT_EQ(p.shell.WindowHandle(kMainWindowId), testing::FakeProcessPort::kHandle);
  // The suffix box holds its initial text straight after the build.
  EXPECT_EQ(p.shell.ComponentText(kMainWindowId, kSuffixBoxId).View(), "png");

  // An unknown component id is fatal. The box text names the window and component as 1, 99.
  EXPECT_THROW(p.shell.ComponentText(kMainWindowId, 99), ProcessEnded);
  EXPECT_EQ(p.port.boxText,
            "运行时出错!\r\n\r\n1, 99\r\n窗口：批量修改文件后缀\r\n未找到所指定的组件\r\n");
}

TEST(ProcessShell, AskingForADestroyedWindowIsFatal) {
  Program p;
  p.Build();
  p.port.DestroyWindow(kMainWindowId);
  // Once the window is destroyed, asking for its handle is fatal. The box text names window 1 and
  // component 0.
  EXPECT_THROW(p.shell.WindowHandle(kMainWindowId), ProcessEnded);
  EXPECT_EQ(p.port.boxText, "运行时出错!\r\n\r\n1, 0\r\n窗口：批量修改文件后缀\r\n");
}

}  // namespace
}  // namespace batch
