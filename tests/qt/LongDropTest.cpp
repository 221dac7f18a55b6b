// SPDX-License-Identifier: MIT
// The real window while a long drop runs, on an X display and a session bus
// of its own: it keeps painting, the launcher hears how far the drop is,
// nothing that the user or another program does meanwhile is taken in, a
// close asked for meanwhile waits until the drop and its box are done, and
// the line under the suffix box counts the renames.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/QtDropProgress.h"
#include "rename/RenameDroppedFiles.h"
#include "tool/MainWindow.h"
#include "tests/qt/RunningProgram.h"
#include "tests/support/RenameFakes.h"
#include "tests/support/TempFolder.h"

namespace batch::testing {
namespace {

// The program's own progress, with the test's hand each time the window is
// kept answering: what happens just before the window takes in what waits
// for it, and what is looked at after.
class WatchedProgress final : public DropProgress {
 public:
  std::function<void()> before, after;
  void Update(std::int64_t done, std::int64_t total) override { real_.Update(done, total); }
  void Clear() override { real_.Clear(); }
  void KeepAnswering() override {
    before();
    real_.KeepAnswering();
    after();
  }

 private:
  QtDropProgress real_{QStringLiteral("batch-suffix-test")};
};

class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Returns once the X server has answered a request of this program's: by
// then every event that the server sent before has reached the program,
// though nothing has handled it yet. xdotool syncs with the server before it
// ends, so a key it typed is among them.
void ReceiveWhatTheServerSent() {
  xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The launcher signals on the session bus, as a dock sees them.
class LauncherWatch {
 public:
  LauncherWatch() {
    monitor_.start("dbus-monitor", {"--session", "type='signal',interface='com.canonical.Unity.LauncherEntry'"});
    monitor_.waitForReadyRead(5000);  // listening once it has said hello
  }
  QString Seen() {
    monitor_.terminate();
    monitor_.waitForFinished(5000);
    return QString::fromUtf8(monitor_.readAll());
  }

 private:
  QProcess monitor_;
};

using LongDrop = RunningProgram;

TEST_F(LongDrop, PaintsAndReportsButTakesNothingIn) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  TempFolder folder;
  std::string list;
  for (const char* name : {"a.txt", "b.txt", "c.txt", "other.txt"}) folder.MakeFile(name);
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) list += folder.Path(name) + "\r\n";
  // A second drag dropped while the first one runs.
  QMimeData secondDrag;
  secondDrag.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder.Path("other.txt")))});

  PaintCounter counter;
  Window().installEventFilter(&counter);
  int paintsBefore = 0, answers = 0;
  WatchedProgress progress;
  progress.before = [&] {
    // A key typed into the focused suffix box, a close request and a drop
    // posted to the window, and a part of the window to paint again.
    QProcess::execute("xdotool", {"type", "x"});
    ReceiveWhatTheServerSent();  // the key is here now, not yet handled
    QCoreApplication::postEvent(&Window(), new QCloseEvent);
    QCoreApplication::postEvent(&Window(), new QDropEvent(QPointF(10, 10), Qt::CopyAction, &secondDrag,
                                                          Qt::LeftButton, Qt::NoModifier));
    Window().update();
    paintsBefore = counter.paints;
  };
  progress.after = [&] {
    ++answers;
    EXPECT_GT(counter.paints, paintsBefore);
    EXPECT_EQ(SuffixBox().text(), "");
    EXPECT_TRUE(Window().isVisible());
  };

  LauncherWatch launcher;
  BoxAnswerer boxes;
  PosixFileSystem files;
  const Text suffix = Text::FromBytes("png");
  QtCompletionNotice notice;
  ProgressPace::Clock::time_point now;
  // As a drop runs it: from the window's loop, once its source has been answered.
  shell_.DeliverLater(kDropTargetId, [&] {
    ProgressPace pace(progress, [&] { return now += std::chrono::seconds(1); });  // every path is late
    RenameDroppedFiles(list.c_str(), {suffix, &pace}, {files, notice, kPosixPaths});
    EXPECT_TRUE(Window().isVisible());  // the close asked for meanwhile still waits
  });
  shell_.RunPendingWork();

  EXPECT_FALSE(shell_.WindowAlive(kMainWindowId));  // and was carried out after the box
  EXPECT_EQ(answers, 4);  // at the start, and after each path
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(folder.Tree(), (std::vector<std::string>{"a.png=data", "b.png=data", "c.png=data", "other.txt=data"}));
  const QString heard = launcher.Seen();
  std::printf("%s\n", qPrintable(heard));
  EXPECT_TRUE(heard.contains("application://batch-suffix-test.desktop"));
  EXPECT_TRUE(heard.contains(QRegularExpression(R"("progress-visible"\s+variant\s+boolean true)")));
  EXPECT_TRUE(heard.contains(QRegularExpression(R"("progress-visible"\s+variant\s+boolean false)")));
}

// 100,000 files dropped through the program's own handler: while they are
// renamed the line under the box counts them, then says its own words again.
// Set BATCH_SUFFIX_SHOTS to a folder to keep a picture of the counting window.
TEST_F(LongDrop, TheLineUnderTheBoxCountsTheRenames) {
  constexpr int kFiles = 100000;
  TempFolder folder;
  std::string list;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    folder.MakeFile(name);
    list += folder.Path(name) + "\r\n";
  }
  SuffixBox().setText("png");
  QLabel* line = nullptr;
  for (QLabel* label : Window().findChildren<QLabel*>()) {
    if (label->text() == QString::fromUtf8(kHintCaption)) line = label;
  }
  ASSERT_NE(line, nullptr);

  // What the line says, looked at from the window's loop while the drop
  // lets it paint.
  QStringList said;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!said.isEmpty() && said.back() == line->text()) return;
    said << line->text();
    const QByteArray shots = qgetenv("BATCH_SUFFIX_SHOTS");
    if (!shots.isEmpty() && said.size() == 2) Window().grab().save(QString::fromLocal8Bit(shots) + "/counting-linux.png");
  });
  watch.start(20);
  BoxAnswerer boxes;
  shell_.DeliverEvent(kDropTargetId, kGotFileEvent, list.c_str(), {});
  watch.stop();

  std::printf("the line said: %s\n", qPrintable(said.join(" | ")));
  const QRegularExpression counting(QStringLiteral("^正在改名：[0-9,]+ / 100,000$"));
  EXPECT_FALSE(said.filter(counting).isEmpty());
  EXPECT_EQ(line->text(), QString::fromUtf8(kHintCaption));
  EXPECT_TRUE(folder.Exists("f0.png") && folder.Exists("f99999.png"));
  ASSERT_EQ(boxes.seen.size(), 1u);
}

}  // namespace
}  // namespace batch::testing
