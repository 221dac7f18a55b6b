// SPDX-License-Identifier: MIT
// The suffix box holds at most 16 bytes of the locale's encoding (UTF-8 here:
// a Chinese character takes three), whether typed, pasted or composed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/qt/ByteLimitValidator.h"

namespace batch {
namespace {

class LimitedEdit : public ::testing::Test {
 protected:
  // The validator is given the edit as its Qt parent, so it is deleted with the edit; 16 is the
  // limit in bytes.
  LimitedEdit() { edit.setValidator(new ByteLimitValidator(16, &edit)); }

  // One key press per character, carrying that character as its text.
  void Type(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      // A character outside the basic plane is two UTF-16 units, a high surrogate then a low one;
      // both go in one key event, and i skips the second unit.
      const qsizetype width = text[i].isHighSurrogate() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, text.sliced(i, width), Qt::NoModifier);
      i += width - 1;
    }
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit.paste();
  }
  void Compose(const QString& commit) {
    // A commit string with no preedit text stands for an input method's finished input.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(&edit, &event);
  }

  QLineEdit edit;
};

TEST_F(LimitedEdit, TypingStopsAtTheLastWholeCharacterThatFits) {
  struct Case {
    const char* what;
    // Each Chinese character is 3 bytes: five make 15 and a sixth would make 18, yet a letter
    // still fits at 16; 14 letters plus one Chinese make 17 and it is refused; 12 letters plus a
    // 4-byte character make 16 exactly, so the final "z" is refused.
    QString typed, kept;
  } const cases[] = {
      {"21 letters", "abcdefghijklmnopqrstu", "abcdefghijklmnop"},
      {"six Chinese characters", "改名完毕批量", "改名完毕批"},
      {"a letter after five Chinese", "改名完毕批x", "改名完毕批x"},
      {"a Chinese after 14 letters", "abcdefghijklmn改", "abcdefghijklmn"},
      {"a 4-byte character", "abcdefghijkl\U0001F600z", "abcdefghijkl\U0001F600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit.clear();
    Type(c.typed);
    EXPECT_EQ(edit.text(), c.kept);
    EXPECT_LE(edit.text().toUtf8().size(), 16);
  }
}

TEST_F(LimitedEdit, PasteKeepsWhatFits) {
  Paste("一二三四五六七八");
  // Eight characters would be 24 bytes; five make 15 and fit, and the cursor stands after the
  // fifth.
  EXPECT_EQ(edit.text(), "一二三四五");
  EXPECT_EQ(edit.cursorPosition(), 5);
}

TEST_F(LimitedEdit, InsertingIntoAFullBoxLeavesItsTextAlone) {
  QTest::keyClicks(&edit, "abcdefghijklmnop");
  edit.setCursorPosition(3);
  // The box already holds 16 bytes, so both the typed X and the pasted "YZ" are refused and the
  // cursor stays at 3.
  QTest::keyClicks(&edit, "X");
  Paste("YZ");
  EXPECT_EQ(edit.text(), "abcdefghijklmnop");
  EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST_F(LimitedEdit, PasteOverASelectionCutsOnlyThePastedText) {
  QTest::keyClicks(&edit, "abcdefghijklmnop");
  // Replacing "cde" frees 3 bytes, leaving 13, so only the first pasted character, 3 bytes, fits:
  // 16 bytes in all, with the cursor after it at 3.
  edit.setSelection(2, 3);  // "cde"
  Paste("中文字");
  EXPECT_EQ(edit.text(), "ab中fghijklmnop");
  EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST_F(LimitedEdit, InputMethodCommitsAreCutToo) {
  // Six characters would be 18 bytes; five make 15 and are kept.
  Compose("批量修改文件");
  EXPECT_EQ(edit.text(), "批量修改文");
}

}  // namespace
}  // namespace batch
