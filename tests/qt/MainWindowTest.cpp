// SPDX-License-Identifier: MIT
// The main window as the user meets it: place, size, controls, keys, focus.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "tool/HintLine.h"
#include "tool/MainWindow.h"
#include "tests/qt/RunningProgram.h"
#include "tests/support/TextContrast.h"

namespace batch::testing {
namespace {

using MainWindow = RunningProgram;

// The contrast of a label's text on its background as the window shows it.
double RenderedContrast(const QImage& label) {
  // Every pixel of the label's image goes in, row by row, text and background alike, so
  // TextContrast judges the mix as drawn; an image of zero width or height leaves the list empty.
  std::vector<Colour> pixels;
  for (int y = 0; y < label.height(); ++y) {
    for (int x = 0; x < label.width(); ++x) {
      const QRgb pixel = label.pixel(x, y);
      // qRed, qGreen and qBlue give values from 0 to 255, so the narrowing casts lose nothing.
      pixels.push_back(Colour::FromRgb(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                                       static_cast<std::uint8_t>(qBlue(pixel))));
    }
  }
  return TextContrast(pixels);
}

// A dark theme as dark Qt palettes commonly set it.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  // Window, AlternateBase and Button share one grey, and Base is darker, so the suffix box stands
  // apart from the face; all text roles share one light grey.
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  // Selected text is black on the blue highlight, not the light grey used elsewhere.
  dark.setColor(QPalette::HighlightedText, Qt::black);
  return dark;
}

// The application's palette dark before the window is built, as a dark
// desktop theme makes it, and back to what it was afterwards.
class DarkThemeAtStart {
 public:
  // The dark palette is set before any window exists, so widgets built afterwards start from it.
  DarkThemeAtStart() { QApplication::setPalette(DarkPalette()); }
  ~DarkThemeAtStart() { QApplication::setPalette(saved_); }

 private:
  // Member initialisers run before the constructor body, so this captures the palette as it was
  // before the dark one replaced it.
  const QPalette saved_ = QApplication::palette();
};

// DarkThemeAtStart is listed first, so it is constructed before RunningProgram builds the window
// and destroyed after the program is torn down.
class MainWindowUnderDarkTheme : private DarkThemeAtStart, public RunningProgram {};

TEST_F(MainWindow, HasTheFixedClientAreaOfTheWindowsFrameCentredOnTheScreen) {
  QWidget& window = Window();
  EXPECT_EQ(window.windowTitle(), "批量修改文件后缀");
  // 379 x 121 less the fixed frame and caption bar that Windows draws.
  EXPECT_EQ(window.size(), QSize(373, 96));
  // Equal minimum and maximum sizes leave nothing to drag.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The outer 379 x 121 frame is centred, not the client area: a 1920 x 1080 screen gives (770,
  // 479) after integer division.
  EXPECT_EQ(window.pos(), QPoint((screen.width() - 379) / 2, (screen.height() - 121) / 2));
  EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {48, 48}, {64, 64}}));
}

TEST_F(MainWindow, ShowsItsControlsInClientCoordinates) {
  struct LabelCase {
    const char* caption;
    QRect place;
    bool bold, wraps;
    Qt::Alignment align;
  } const labels[] = {
      {"新后缀： .", {8, 16, 80, 32}, true, false, Qt::AlignLeft | Qt::AlignVCenter},
      {"把文件框选后拖入本窗口，即可修改为上面的后缀。", {0, 64, 376, 16}, false, true,
       Qt::AlignLeft | Qt::AlignTop},
  };
  const QColor face = Window().palette().color(QPalette::Window);
  // The last label whose text matches exactly is taken; if none matches, the ASSERT ends the test
  // at that case.
  for (const LabelCase& c : labels) {
    SCOPED_TRACE(c.caption);
    QLabel* label = nullptr;
    for (QLabel* candidate : Window().findChildren<QLabel*>()) {
      if (candidate->text() == c.caption) label = candidate;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->geometry(), c.place);
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_EQ(label->font().bold(), c.bold);
    EXPECT_EQ(label->wordWrap(), c.wraps);
    EXPECT_EQ(label->alignment(), c.align);
    // The colours must equal the application palette's own, not fixed values, so a theme change
    // reaches the labels.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(label->palette().color(QPalette::Window), face);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  }

  QLineEdit& box = SuffixBox();
  EXPECT_EQ(box.geometry(), QRect(96, 16, 192, 32));
  EXPECT_TRUE(box.text().isEmpty());
  EXPECT_TRUE(box.hasFrame());
  EXPECT_EQ(box.palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  EXPECT_EQ(box.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  // Nothing of the drop target is shown: its area is bare background.
  EXPECT_EQ(Window().childAt(340, 30), nullptr);
}

TEST_F(MainWindowUnderDarkTheme, StaysLegibleAndFollowsThemeChanges) {
  const struct {
    const char* name;
    QPalette palette;
  } themes[] = {
      {"dark at start", DarkPalette()},
      {"changed to light", QApplication::style()->standardPalette()},
      {"changed back to dark", DarkPalette()},
  };
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.name);
    // processEvents lets the palette change reach every widget before the window is grabbed.
    QApplication::setPalette(theme.palette);
    QCoreApplication::processEvents();
    const QImage shot = Window().grab().toImage();
    for (const QLabel* label : Window().findChildren<QLabel*>()) {
      const double contrast = RenderedContrast(shot.copy(label->geometry()));
      std::printf("%s: \"%s\" at %.2f:1\n", theme.name, qPrintable(label->text()), contrast);
      // 4.5:1 is the least contrast any label may show in any of the three themes.
      EXPECT_GE(contrast, 4.5) << label->text().toStdString();
    }
    // Inside the box's frame, right of any text and of the caret.
    const QRect box = SuffixBox().geometry();
    // Eight pixels in from the right, past any text and caret, the box must show the Base colour
    // of the theme just applied, so it follows theme changes.
    EXPECT_EQ(shot.pixelColor(box.right() - 8, box.center().y()), theme.palette.color(QPalette::Base));
  }
}

// The longest lines that the hint line is given, a million paths waiting
// or counted, are read whole: the label grows to hold their lines, within
// the window, and the window with it; the hint of its own brings both back
// to their described size.
TEST_F(MainWindow, TheHintLineHoldsAMillionPathsWhole) {
  QLabel* hint = nullptr;
  for (QLabel* label : Window().findChildren<QLabel*>()) {
    if (label->wordWrap()) hint = label;
  }
  ASSERT_NE(hint, nullptr);
  // Each step gives the label one of its longest texts.
  HintLine line(shell_);
  const std::function<void()> steps[] = {
      [&line] { line.SetWaiting(1'000'000); },
      [&line] { line.AskToStrip(); },
      [&line] { line.ShowWork(WorkKind::Rename, 1'000'000, 1'000'000); },
  };
  for (const auto& step : steps) {
    step();
    SCOPED_TRACE(hint->text().toStdString());
    const QRect place = hint->geometry();
    // A 1000-pixel-tall rectangle at the label's own width leaves room to measure all wrapped
    // lines.
    const QRect lines = hint->fontMetrics().boundingRect(QRect(0, 0, place.width(), 1000),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, hint->text());
    EXPECT_LE(place.left() + lines.width(), Window().width());
    // One line stands in the label's described height, as the hint's own.
    EXPECT_LE(lines.height() - hint->fontMetrics().height(), place.height() - 16);
    EXPECT_LE(place.bottom() + 1, Window().height());
  }
  // Ending the work and clearing the waiting count brings the hint back to its own words, and with
  // them the fixed sizes.
  line.EndWork();
  line.SetWaiting(0);
  EXPECT_EQ(hint->height(), 16);
  EXPECT_EQ(Window().size(), QSize(373, 96));
}

TEST_F(MainWindow, StartsWithTheCaretInTheEmptySuffixBox) {
  // Focus is only given once the window is active, so checking sooner could see no focus widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  EXPECT_EQ(QApplication::focusWidget(), &SuffixBox());
  EXPECT_EQ(SuffixBox().cursorPosition(), 0);
}

TEST_F(MainWindow, SuffixBoxTakesAtMostSixteenBytes) {
  // Twenty-one ASCII letters are typed and the first 16 kept; each letter is one byte.
  QTest::keyClicks(&SuffixBox(), "abcdefghijklmnopqrstu");
  EXPECT_EQ(SuffixBox().text(), "abcdefghijklmnop");
}

TEST_F(MainWindow, KeysThatKeepTheWindowAndTheFocus) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QLineEdit& box = SuffixBox();
  QTest::keyClicks(&box, "png");
  struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } const keys[] = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
      {"F1", Qt::Key_F1, Qt::NoModifier},
  };
  for (const KeyCase& c : keys) {
    SCOPED_TRACE(c.what);
    // Each key goes to whatever has focus now, so a key that moved focus sends the next one
    // elsewhere, and the focus check then fails.
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_TRUE(shell_.WindowAlive(kMainWindowId));
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_EQ(box.text(), "png");
  }
}

TEST_F(MainWindow, EscClosesItAndTheLoopEndsWithCodeZero) {
  // RunMessageLoop blocks, so Esc is queued to arrive once the loop is running.
  QTimer::singleShot(0, &SuffixBox(), [this] { QTest::keyClick(&SuffixBox(), Qt::Key_Escape); });
  shell_.RunMessageLoop();
  EXPECT_FALSE(shell_.WindowAlive(kMainWindowId));
  EXPECT_EQ(shell_.ExitCode(), 0);
}

TEST_F(MainWindow, SelectionIsKeptButNotShownOutOfFocus) {
  QLineEdit& box = SuffixBox();
  QTest::keyClicks(&box, "abc");
  box.selectAll();
  QWidget other;
  other.show();
  other.activateWindow();
  // Activating another window takes focus from the box while its selection stays.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  EXPECT_TRUE(box.hasSelectedText());
  const QImage selected = box.grab().toImage();
  box.deselect();
  // Without focus, a selected box is drawn exactly like one with nothing selected.
  EXPECT_EQ(box.grab().toImage(), selected);
}

TEST(QtProcessPort, WorksInTheProgramsFolderWhereverItWasStarted) {
  // Starting from the root means the check cannot pass just because the test already ran in the
  // program's folder.
  QDir::setCurrent(QDir::rootPath());
  QtProcessPort({}).EnterProgramFolder();
  EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

}  // namespace
}  // namespace batch::testing
