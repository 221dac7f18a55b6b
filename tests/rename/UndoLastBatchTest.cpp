// SPDX-License-Identifier: MIT
// The record of a batch and its undo, against an in-memory file system that
// knows each entry by a number of its own, as a disk knows it by its inode.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rename/UndoLastBatch.h"
#include "tests/support/RenameFakes.h"
#include "tool/BatchUndo.h"
#include "tool/UndoTexts.h"

namespace batch {
namespace {

using testing::FakeFileSystem;
using testing::RecordedNotices;
using testing::StopAfterMoves;
using Names = std::vector<std::string>;

struct Batch {
  explicit Batch(const Names& names, bool ignoreCase = false) : files({names.begin(), names.end()}) {
    files.ignoreCase = ignoreCase;
  }

  void Drop(const std::string& list, const std::string& suffix = "png") {
    const Text typed = Text::FromBytes(suffix);
    RenameDroppedFiles(list.c_str(), {typed, nullptr, &record}, {files, notices, kPosixPaths});
  }
  void Undo(PathRule paths = kPosixPaths, const DropStop* stop = nullptr) {
    files.moves.clear();
    UndoLastBatch(record, {files, notices, paths, stop});
  }

  FakeFileSystem files;
  UndoRecord record;
  RecordedNotices notices;
};

// The issue's own batch: three files and a folder, one of them beside an
// undropped name that sends it down a dot chain.
TEST(UndoLastBatch, PutsBackEveryNameLastFirstAndSaysSo) {
  const Names before = {"/d/a.txt", "/d/b.doc", "/d/c.png", "/d/c.txt", "/d/dir.old"};
  Batch b(before);
  b.Drop("/d/a.txt\r\n/d/b.doc\r\n/d/dir.old\r\n/d/c.txt\r\n");
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.png", "/d/b.png", "/d/c..png", "/d/c.png", "/d/dir.png"}));
  ASSERT_EQ(b.record.Count(), 4);

  b.Undo();
  EXPECT_EQ(b.files.Listing(), before);
  EXPECT_EQ(b.files.moves, (Names{"/d/c..png -> /d/c.txt", "/d/dir.png -> /d/dir.old", "/d/b.png -> /d/b.doc",
                                  "/d/a.png -> /d/a.txt"}));
  EXPECT_EQ(b.notices.Texts().back(), "撤销完毕！已改回原名 4 个。");
  EXPECT_EQ(b.notices.captions.back(), "信息：");

  // Taken back once: the record is spent, and a second undo moves nothing.
  EXPECT_EQ(b.record.Count(), 0);
  b.Undo();
  EXPECT_TRUE(b.files.moves.empty());
}

// An entry goes back only from the entry the batch made, and only to a free
// name; whatever else is left where it is and named with its reason. An
// entry that can never go back leaves the record; one refused for now stays.
TEST(UndoLastBatch, LeavesWhatChangedSinceAndNamesIt) {
  constexpr const char* kNever = "撤销完毕！已改回原名 1 个。\r\n1 个未能撤销，已不再记录：\r\n\r\n/d/d.png：";
  constexpr const char* kForNow =
      "撤销完毕！已改回原名 1 个。\r\n1 个暂时未能撤销，仍留在记录中，再按 Ctrl+Z 可再试：\r\n\r\n/d/d.png：";
  const struct {
    const char* what;
    void (*meanwhile)(FakeFileSystem&);
    Names after;
    std::string text;
  } cases[] = {
      {"old name taken again", [](FakeFileSystem& f) { f.Create("/d/d.txt"); },
       {"/d/d.png", "/d/d.txt"}, kNever + std::string(kOldNameTaken)},
      {"new name gone", [](FakeFileSystem& f) { f.Remove("/d/d.png"); }, {}, kNever + std::string(kNewNameGone)},
      {"new name holds another file", [](FakeFileSystem& f) { f.Remove("/d/d.png"), f.Create("/d/d.png"); },
       {"/d/d.png"}, kNever + std::string(kNewNameHoldsAnother)},
      {"the move refused", [](FakeFileSystem& f) { f.locked.insert("/d/d.png"); }, {"/d/d.png"},
       kForNow + std::string("locked")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Batch b({"/d/d.txt", "/d/e.txt"});
    b.Drop("/d/d.txt\r\n/d/e.txt\r\n");
    c.meanwhile(b.files);
    b.Undo();
    Names after = c.after;
    after.push_back("/d/e.txt");  // the other entry of the batch goes back all the same
    std::sort(after.begin(), after.end());
    EXPECT_EQ(b.files.Listing(), after);
    EXPECT_EQ(b.notices.Texts().back(), c.text);
    EXPECT_EQ(b.record.Count(), c.text.starts_with(kForNow) ? 1 : 0);
  }
}

// Entries refused for now stay, whichever of the batch they are; once they
// are tried again in vain, the box asks whether to give them up: 否 keeps
// them, 是 empties the record so that the older batch is next.
TEST(UndoLastBatch, AsksBeforeGivingUpWhatARetryCouldNotTakeBack) {
  Batch b({"/d/a.txt", "/d/b.txt", "/d/c.txt", "/u/u.txt"});
  b.Drop("/d/a.txt\r\n/d/b.txt\r\n/u/u.txt\r\n/d/c.txt\r\n");
  b.files.locked = {"/d/a.png", "/d/c.png"};
  b.files.Remove("/u/u.png");  // its disk unplugged: its folder is out of reach too
  b.Undo();
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.png", "/d/b.txt", "/d/c.png"}));
  EXPECT_EQ(b.notices.asked, 0) << "the first try asks nothing";
  ASSERT_EQ(b.record.Count(), 3);
  EXPECT_EQ(b.record.At(0).oldName.View(), "/d/a.txt");
  EXPECT_EQ(b.record.At(1).oldName.View(), "/u/u.txt");
  EXPECT_EQ(b.record.At(2).oldName.View(), "/d/c.txt");
  EXPECT_NE(b.notices.Texts().back().find(kFolderOutOfReach), std::string::npos);

  b.notices.answers = {false, true};
  b.Undo();  // in vain: 否
  EXPECT_EQ(b.notices.asked, 1);
  EXPECT_EQ(b.record.Count(), 3);
  b.files.locked.erase("/d/c.png");
  b.Undo();  // one goes back: nothing to ask
  EXPECT_EQ(b.notices.asked, 1);
  EXPECT_EQ(b.record.Count(), 2);
  b.Undo();  // in vain again: 是
  EXPECT_EQ(b.notices.asked, 2);
  EXPECT_EQ(b.record.Count(), 0);
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.png", "/d/b.txt", "/d/c.txt"}));
}

// Where names ignore case, a change of case alone goes back onto itself.
TEST(UndoLastBatch, ChangesOfCaseAloneGoBack) {
  for (const PathRule paths : {kWindowsPaths, kPosixPaths}) {
    Batch b({"/d/a.PNG"}, true);
    b.Drop("/d/a.PNG");
    EXPECT_EQ(b.files.Listing(), Names{"/d/a.png"});
    b.Undo(paths);
    EXPECT_EQ(b.files.Listing(), Names{"/d/a.PNG"});
    EXPECT_EQ(b.notices.Texts().back(), "撤销完毕！已改回原名 1 个。");
  }
}

TEST(UndoLastBatch, AStopEndsItBetweenEntriesWithoutABox) {
  Batch b({"/d/a.txt", "/d/b.txt", "/d/c.txt"});
  b.Drop("/d/a.txt\r\n/d/b.txt\r\n/d/c.txt\r\n");
  const StopAfterMoves stop(b.files, 1);
  const auto shown = b.notices.Texts().size();
  b.Undo(kPosixPaths, &stop);
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.png", "/d/b.png", "/d/c.txt"}));
  EXPECT_EQ(b.notices.Texts().size(), shown);
  // The two not reached stay recorded, and a later undo takes them back.
  EXPECT_EQ(b.record.Count(), 2);
  b.Undo();
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.txt", "/d/b.txt", "/d/c.txt"}));
}

// Each entry is recorded before its move: a process ended between the two
// leaves an entry whose move never happened, and a later undo passes over
// it without a word. So it does an entry that an ended undo already took
// back, while one whose entry is truly gone is still named.
TEST(UndoLastBatch, PassesOverAnEntryThatIsAlreadyAtItsOldName) {
  Batch b({"/d/a.txt", "/d/b.txt", "/d/c.txt"});
  b.Drop("/d/a.txt\r\n/d/b.txt\r\n");
  ASSERT_TRUE(b.record.Add("/d/c.txt", "/d/c.png", b.files.Identity("/d/c.txt")));  // never moved
  b.files.RenameFile("/d/b.png", "/d/b.txt");  // already taken back
  b.Undo();
  EXPECT_EQ(b.files.Listing(), (Names{"/d/a.txt", "/d/b.txt", "/d/c.txt"}));
  EXPECT_EQ(b.notices.Texts().back(), "撤销完毕！已改回原名 3 个。");
}

// The record keeps each old path once, and the new name as its shape.
TEST(UndoRecord, RebuildsEveryNewNameTheWalkMakes) {
  const struct {
    const char* oldName;
    const char* newName;
    const char* suffix;
  } cases[] = {
      {"/d/a.txt", "/d/a.png", "png"},        {"/d/a.txt", "/d/a...png", "png"},
      {"/d/b", "/d/b.png", "png"},            {"/d.x/f", "/d.x/f..png", "png"},
      {"/d/a.txt", "/d/a.", ""},              {"/d/a..", "/d/a...", ""},
      {"/d/a.PNG", "/d/a.png", "png"},        {"/d/c.txt", "/d/c..png", "png"},
      {"C:\\d\\a.txt", "C:\\d\\a..jpg", "jpg"}, {"/d/a.txt", "/d/a...png", ".png"},
  };
  UndoRecord record;
  record.Begin("png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newName);
    record.Begin(c.suffix);
    ASSERT_TRUE(record.Add(c.oldName, c.newName, EntryIdentity{7, 9, 11}));
    const UndoRecord::Entry entry = record.At(0);
    EXPECT_EQ(entry.oldName.View(), c.oldName);
    EXPECT_EQ(entry.newName.View(), c.newName);
    EXPECT_EQ(entry.identity, (EntryIdentity{7, 9, 11}));
  }
  // Not a name the walk makes: refused rather than kept wrong.
  record.Begin("png");
  EXPECT_FALSE(record.Add("/d/a.txt", "/e/a.png", EntryIdentity{}));
  EXPECT_FALSE(record.Add("/d/a.txt", "/d/a.jpg", EntryIdentity{}));
  EXPECT_EQ(record.Count(), 0);
}

TEST(UndoRecord, CostsNoMoreThanTheListAndAFixedPartPerEntry) {
  constexpr int kEntries = 1000;
  constexpr std::int64_t kFixedPerEntry = 40;
  UndoRecord record;
  record.Begin("png");
  std::int64_t listBytes = 0;
  for (int i = 0; i < kEntries; ++i) {
    const std::string old = "/home/user/photos/holiday-" + std::to_string(i) + ".jpeg";
    listBytes += static_cast<std::int64_t>(old.size()) + 2;  // and its CR LF
    record.Add(old.c_str(), ("/home/user/photos/holiday-" + std::to_string(i) + ".png").c_str(), EntryIdentity{1, 2});
  }
  record.Finish();
  EXPECT_LE(record.BytesHeld(), listBytes + kFixedPerEntry * kEntries);
}

// Ctrl+Z takes a batch back while the box holds what it held when the last
// batch or undo ended, and is the box's own undo of typing once something
// else is typed there.
TEST(BatchUndo, CtrlZIsTheBatchsUntilTheBoxIsTypedIn) {
  BatchUndo undo;
  undo.BoxSettled("");
  EXPECT_EQ(undo.State("png", false).claimsKey, false);  // typed: the box's own undo
  EXPECT_EQ(undo.State("", false).enabled, false);       // nothing to take back yet

  FakeFileSystem files({"/d/e.txt"});
  const Text typed = Text::FromBytes("png");
  RecordedNotices notices;
  RenameDroppedFiles("/d/e.txt", {typed, nullptr, &undo.History().Begin()}, {files, notices, kPosixPaths});
  undo.History().Finish();
  undo.BoxSettled("png");
  const struct {
    const char* box;
    bool busy;
    CommandState expected;
  } cases[] = {
      {"png", false, {true, true}},
      {"pngx", false, {true, false}},  // typed after: Ctrl+Z undoes the typing
      {"", false, {true, false}},
      {"png", true, {false, true}},  // while a drop runs: nothing yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const CommandState state = undo.State(c.box, c.busy);
    EXPECT_EQ(state.enabled, c.expected.enabled);
    EXPECT_EQ(state.claimsKey, c.expected.claimsKey);
  }
  // The item names the batch: where it was made, how many; the time where known.
  std::string label;
  for (const CodedText& piece : undo.State("png", false).label) label += piece.text.View();
  EXPECT_EQ(label, "撤销上次改名（d，1 个）(&Z)");

  UndoLastBatch(*undo.History().Take().record, {files, notices, kPosixPaths});
  undo.History().Done();
  const CommandState spent = undo.State("png", false);
  EXPECT_FALSE(spent.enabled);   // nothing left to take back
  EXPECT_TRUE(spent.claimsKey);  // and a further Ctrl+Z does nothing at all
}

TEST(UndoTexts, NameTheFolderOrSayThereAreSeveral) {
  BatchSummary batch;
  batch.count = 12345;
  batch.folder = Text::FromBytes("相册 2024");
  EXPECT_EQ(UndoQuestion(batch).Joined(), "撤销在“相册 2024”中改名的 12,345 个文件和文件夹？");
  batch.severalFolders = true;
  EXPECT_EQ(UndoQuestion(batch).Joined(), "撤销在多个文件夹中改名的 12,345 个文件和文件夹？");
  std::string label;
  for (const CodedText& piece : UndoItemLabel(batch)) label += piece.text.View();
  EXPECT_EQ(label, "撤销上次改名（多个文件夹，12,345 个）(&Z)");
  // A menu item's '&' would take an access key of its own.
  batch.severalFolders = false;
  batch.folder = Text::FromBytes("Tom & Jerry");
  label.clear();
  for (const CodedText& piece : UndoItemLabel(batch)) label += piece.text.View();
  EXPECT_EQ(label, "撤销上次改名（Tom && Jerry，12,345 个）(&Z)");
  EXPECT_EQ(UndoQuestion(batch).Joined(), "撤销在“Tom & Jerry”中改名的 12,345 个文件和文件夹？");
}

}  // namespace
}  // namespace batch
