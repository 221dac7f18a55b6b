// SPDX-License-Identifier: MIT
// Drags of real files onto the real window: the effect shown while dragging,
// the renames on disk, the completion box, and the answer to the source.
// Files pasted into the window are renamed the same way.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "tests/qt/RunningProgram.h"
#include "tests/support/TempFolder.h"
#include "tool/MainWindow.h"

namespace batch::testing {
namespace {

// A file URI of a path, every byte but the unreserved ones percent-encoded,
// as file managers write them.
std::string FileUri(std::string_view path) {
  std::string uri = "file://";
  for (const unsigned char byte : path) {
    // The byte is taken as unsigned so isalnum gets a valid value for bytes above 127; letters,
    // digits and "/-._~" stay as they are, so slashes keep separating the path.
    if (std::isalnum(byte) || std::strchr("/-._~", byte) != nullptr) {
      uri += static_cast<char>(byte);
    } else {
      char escaped[4];
      // A byte becomes three characters, e.g. a space "%20" and 0xFF "%FF"; the buffer holds those
      // three plus the terminator.
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += escaped;
    }
  }
  return uri;
}

std::string UriList(std::initializer_list<std::string> uris) {
  std::string list;
  // Each entry ends in CR LF, the line ending of a text/uri-list.
  for (const std::string& uri : uris) list += uri + "\r\n";
  return list;
}

class DropOnWindow : public RunningProgram {
 protected:
  // The answer of the drag: the action shown and whether it was taken.
  struct Answer {
    Qt::DropAction action;
    bool accepted;
  };

  // Enter, Move and Drop each send one synthetic event straight to the window and read back the
  // action and acceptance that the window's handler set on it.
  Answer Enter(const QMimeData& data, Qt::DropActions allowed, Qt::KeyboardModifiers keys) {
    QDragEnterEvent event(Centre(), allowed, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(&Window(), &event);
    return {event.dropAction(), event.isAccepted()};
  }
  Answer Move(const QMimeData& data, Qt::DropActions allowed, Qt::KeyboardModifiers keys) {
    QDragMoveEvent event(Centre(), allowed, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(&Window(), &event);
    return {event.dropAction(), event.isAccepted()};
  }
  Answer Drop(const QMimeData& data, Qt::DropActions allowed, Qt::KeyboardModifiers keys) {
    QDropEvent event(Centre(), allowed, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(&Window(), &event);
    return {event.dropAction(), event.isAccepted()};
  }
  // A whole drag, entering, moving and dropping with the same keys, and
  // then the window's loop, which runs what the drop left to do.
  Answer Drag(const std::string& uriList, Qt::KeyboardModifiers keys = Qt::NoModifier,
              Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString(uriList));
    Enter(data, allowed, keys);
    Move(data, allowed, keys);
    const Answer answer = Drop(data, allowed, keys);
    // The renaming and the notice run only once the loop is given this turn; the rename test
    // checks the disk before and after it.
    QCoreApplication::processEvents();
    return answer;
  }
  void TypeSuffix(const char* suffix) { QTest::keyClicks(&SuffixBox(), suffix); }

  QPoint Centre() { return Window().rect().center(); }

  TempFolder folder_;
  BoxAnswerer boxes_;
};

TEST_F(DropOnWindow, KeysAndAllowedActionsChooseTheShownAction) {
  constexpr Qt::DropActions kAll = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  struct Case {
    const char* what;
    Qt::DropActions allowed;
    Qt::KeyboardModifiers keys;
    Qt::DropAction shown;
  } const cases[] = {
      {"no key, all allowed", kAll, Qt::NoModifier, Qt::CopyAction},
      {"no key, move or link", Qt::MoveAction | Qt::LinkAction, Qt::NoModifier, Qt::MoveAction},
      {"no key, link only", Qt::LinkAction, Qt::NoModifier, Qt::LinkAction},
      {"no key, nothing allowed", Qt::IgnoreAction, Qt::NoModifier, Qt::IgnoreAction},
      {"Ctrl, copy allowed", Qt::CopyAction, Qt::ControlModifier, Qt::CopyAction},
      {"Ctrl, copy not allowed", Qt::MoveAction | Qt::LinkAction, Qt::ControlModifier, Qt::IgnoreAction},
      {"Shift, move allowed", kAll, Qt::ShiftModifier, Qt::MoveAction},
      {"Shift, move not allowed", Qt::CopyAction, Qt::ShiftModifier, Qt::IgnoreAction},
      {"Ctrl+Shift, link allowed", kAll, Qt::ControlModifier | Qt::ShiftModifier, Qt::IgnoreAction},
      {"Alt does not count", kAll, Qt::AltModifier, Qt::CopyAction},
  };
  QMimeData files;
  // a.txt is never made: the answer while dragging depends on the kind of data, not on the files
  // being there.
  files.setData("text/uri-list", QByteArray::fromStdString(UriList({FileUri(folder_.Path("a.txt"))})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Enter(files, c.allowed, c.keys).action, c.shown);
    const Answer moving = Move(files, c.allowed, c.keys);
    EXPECT_EQ(moving.action, c.shown);
    EXPECT_EQ(moving.accepted, c.shown != Qt::IgnoreAction);
  }

  SCOPED_TRACE("plain text, no file list");
  QMimeData text;
  // Text that merely looks like a file URI is no file list, so it is refused on entering and on
  // moving.
  text.setText("file:///etc/passwd");
  const Answer entering = Enter(text, kAll, Qt::NoModifier);
  EXPECT_FALSE(entering.accepted);
  EXPECT_EQ(entering.action, Qt::IgnoreAction);
  EXPECT_FALSE(Move(text, kAll, Qt::NoModifier).accepted);
}

TEST_F(DropOnWindow, RenamesEveryDroppedPathShowsTheNoticeAndRefusesTheDrop) {
  folder_.MakeFile("a.txt", "A");
  folder_.MakeFile("b.doc", "B");
  folder_.MakeFile("readme", "R");
  TypeSuffix("png");

  QMimeData data;
  data.setData("text/uri-list", QByteArray::fromStdString(UriList(
                                    {FileUri(folder_.Path("a.txt")), FileUri(folder_.Path("b.doc")),
                                     FileUri(folder_.Path("readme"))})));
  constexpr Qt::DropActions kAll = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  // Shift with move allowed shows a move while over the window, yet the drop itself is not
  // accepted.
  Enter(data, kAll, Qt::ShiftModifier);
  const Answer answer = Drop(data, kAll, Qt::ShiftModifier);
  // The source has its answer before anything is renamed or shown.
  EXPECT_EQ(folder_.Tree(), (std::vector<std::string>{"a.txt=A", "b.doc=B", "readme=R"}));
  EXPECT_TRUE(boxes_.seen.empty());
  QCoreApplication::processEvents();

  EXPECT_EQ(folder_.Tree(), (std::vector<std::string>{"a.png=A", "b.png=B", "readme.png=R"}));
  ASSERT_EQ(boxes_.seen.size(), 1u);
  EXPECT_EQ(boxes_.seen[0].title, "信息：");
  EXPECT_EQ(boxes_.seen[0].text, "改名完毕！");
  EXPECT_EQ(boxes_.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes_.seen[0].buttons, 1);
  // Never taken, so that a move's source deletes nothing.
  EXPECT_FALSE(answer.accepted);
  EXPECT_EQ(answer.action, Qt::IgnoreAction);
}

TEST_F(DropOnWindow, TakesTheNamesOfLinuxAsTheyAreAndLeavesOutWhatIsUnsafe) {
  folder_.MakeFile("bad\xFF.txt", "1");
  // A byte that is not UTF-8 and a literal "%20" are kept as the bytes of the name; a newline or a
  // carriage return inside a name leaves that entry out.
  folder_.MakeFile("a b%20c.txt", "2");
  folder_.MakeFile("line\nbreak.txt", "3");
  folder_.MakeFile("car\rriage.txt", "4");
  folder_.MakeFile("remote.txt", "5");
  folder_.MakeFolder("photos.2019");
  folder_.MakeFile("x.txt", "6");
  folder_.MakeFile("x.jpg", "7");
  folder_.MakeFile("x..jpg", "8");
  TypeSuffix("jpg");

  const std::string lineBreak = FileUri(folder_.Path("line\nbreak.txt"));
  const std::string carriageReturn = FileUri(folder_.Path("car\rriage.txt"));
  const std::string remote = "file://elsewhere" + FileUri(folder_.Path("remote.txt")).substr(7);
  Drag(UriList({"# a comment line", FileUri(folder_.Path("bad\xFF.txt")),
                FileUri(folder_.Path("a b%20c.txt")), lineBreak, carriageReturn, remote,
                "https://example.invalid/x.txt", FileUri(folder_.Path("photos.2019")) + "/",
                FileUri(folder_.Path("x.txt"))}));

  // The trailing slash still names the folder, "photos.2019" takes the new suffix after its last
  // dot, and x.txt ends as "x...jpg" because "x.jpg" and "x..jpg" are both taken.
  EXPECT_EQ(folder_.Tree(), (std::vector<std::string>{
                                "a b%20c.jpg=2", "bad\xFF.jpg=1", "car\rriage.txt=4",
                                "line\nbreak.txt=3", "photos.jpg/", "remote.txt=5", "x...jpg=6",
                                "x..jpg=8", "x.jpg=7"}));
  // The left-out ones are named, as the source wrote them, with why.
  ASSERT_EQ(boxes_.seen.size(), 1u);
  // Four entries are left out, each shown as the source wrote it with a reason, in list order; the
  // comment line is skipped and not counted.
  EXPECT_EQ(boxes_.seen[0].text, "改名完毕！\n其中 4 个未能改名。\n\n" + lineBreak + "：文件名含有换行符\n" +
                                     carriageReturn + "：文件名含有换行符\n" + remote +
                                     "：不是本地文件\nhttps://example.invalid/x.txt：不是本地文件");
}

TEST_F(DropOnWindow, ADropThatTheKeysRefuseRenamesNothing) {
  folder_.MakeFile("a.txt", "A");
  TypeSuffix("png");
  // Ctrl+Shift shows no action, so the drop renames nothing and shows no box.
  Drag(UriList({FileUri(folder_.Path("a.txt"))}), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(folder_.Tree(), std::vector<std::string>{"a.txt=A"});
  EXPECT_TRUE(boxes_.seen.empty());
}

TEST_F(DropOnWindow, ADropWhoseSourceDeliveredNothingIsNoDrop) {
  // What Qt hands over when the source went away before it was read.
  Drag("");
  EXPECT_TRUE(boxes_.seen.empty());
}

TEST_F(DropOnWindow, EachDropReadsTheSuffixAgain) {
  folder_.MakeFile("a.txt", "A");
  TypeSuffix("png");
  Drag(UriList({FileUri(folder_.Path("a.txt"))}));
  // The second drag names a.png, the name the first made, and uses "gif", the box's text at the
  // time of that drop.
  SuffixBox().clear();
  TypeSuffix("gif");
  Drag(UriList({FileUri(folder_.Path("a.png"))}));
  EXPECT_EQ(folder_.Tree(), std::vector<std::string>{"a.gif=A"});
  EXPECT_EQ(boxes_.seen.size(), 2u);
}

// Opens the widget's context menu as a user would and picks the item whose
// text begins with `item`, if it is enabled; gives whether it was.
bool PickFromContextMenu(QWidget& widget, const QString& item) {
  bool enabled = false;
  // The timer is queued before the event is sent, so it runs from the event loop while the menu is
  // open; if no popup is active the assertion ends only this lambda.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
      // No break: a later item whose text starts the same replaces an earlier one.
      if (action->text().startsWith(item)) found = action;
    }
    // The menu is closed before the item is triggered, so the action runs with no popup in the
    // way.
    menu->close();
    ASSERT_NE(found, nullptr);
    enabled = found->isEnabled();
    if (enabled) found->trigger();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&widget, &event);
  return enabled;
}

// Picks Paste from the suffix box's own menu.
void PasteFromTheBoxsMenu(QLineEdit& box) {
  // translate gives Qt's own text in whatever translation is loaded, and startsWith lets text such
  // as a shortcut follow it.
  EXPECT_TRUE(PickFromContextMenu(box, QCoreApplication::translate("QLineEdit", "&Paste")));
}

TEST_F(DropOnWindow, FilesPastedByKeyOrMenuAreRenamedAsIfDropped) {
  const struct {
    const char* name;
    const char* type;
    std::string (*format)(const std::string& uri);
    std::function<void(QLineEdit&)> paste;
  } cases[] = {
      {"Ctrl+V, a file manager's copy", "text/uri-list", [](const std::string& uri) { return UriList({uri}); },
       [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert, only GNOME's own format, cut", "x-special/gnome-copied-files",
       [](const std::string& uri) { return "cut\n" + uri; },
       [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the box's menu, copy", "x-special/gnome-copied-files",
       [](const std::string& uri) { return "copy\n" + uri; }, PasteFromTheBoxsMenu},
  };
  TypeSuffix("png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.MakeFile("bad\xFF.txt", "1");
    // The clipboard takes ownership of the data handed to setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    const std::string uri = FileUri(folder.Path("bad\xFF.txt"));
    data->setData(c.type, QByteArray::fromStdString(c.format(uri)));
    data->setText(QString::fromStdString(folder.Path("bad\xFF.txt")));  // what file managers add
    QGuiApplication::clipboard()->setMimeData(data);
    // Boxes from the previous case are cleared, so each case counts only its own notice.
    boxes_.seen.clear();

    c.paste(SuffixBox());
    QCoreApplication::processEvents();

    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"bad\xFF.png=1"});
    ASSERT_EQ(boxes_.seen.size(), 1u);
    EXPECT_EQ(boxes_.seen[0].text, "改名完毕！");
    // The pasted files did not put their path into the suffix box.
    EXPECT_EQ(SuffixBox().text(), "png");
  }
}

TEST_F(DropOnWindow, TextOnTheClipboardIsPastedIntoTheBoxAsBefore) {
  // With only text on the clipboard, Ctrl+V pastes it into the box and renames nothing.
  QGuiApplication::clipboard()->setText(QStringLiteral("jpg"));
  QTest::keyClick(&SuffixBox(), Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(SuffixBox().text(), "jpg");
  EXPECT_TRUE(boxes_.seen.empty());
}

// The undo item of the window's menu and of the suffix box's takes the last
// drop back, and is greyed out once it has. Its text names the batch: the
// fixed label's start, whatever follows it.
TEST_F(DropOnWindow, TheUndoItemOfEitherContextMenuTakesTheLastDropBack) {
  const QString undo = QString::fromLocal8Bit("撤销上次改名");
  TypeSuffix("png");
  // Each widget gets its own folder and drop, so the undo always has a fresh last batch to take
  // back.
  for (QWidget* menuOf : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(&SuffixBox())}) {
    SCOPED_TRACE(menuOf == &Window() ? "the window's menu" : "the suffix box's menu");
    TempFolder folder;
    folder.MakeFile("u.txt", "U");
    Drag(UriList({FileUri(folder.Path("u.txt"))}));
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"u.png=U"});
    boxes_.seen.clear();

    EXPECT_TRUE(PickFromContextMenu(*menuOf, undo));
    QCoreApplication::processEvents();
    EXPECT_EQ(folder.Tree(), std::vector<std::string>{"u.txt=U"});
    ASSERT_EQ(boxes_.seen.size(), 1u);
    EXPECT_EQ(boxes_.seen[0].text, "撤销完毕！已改回原名 1 个。");
    // Once undone, the item is expected to be disabled, so the second pick finds it greyed out and
    // triggers nothing.
    EXPECT_FALSE(PickFromContextMenu(*menuOf, undo));
  }
}

}  // namespace
}  // namespace batch::testing
