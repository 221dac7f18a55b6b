// SPDX-License-Identifier: MIT
// Which batches a Ctrl+Z takes back, in which order, and which records are
// kept: windows as histories over one shared folder held in memory, where a
// window that ends lets go of its records. And a record read back from the
// bytes that an ended window left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rename/UndoHistory.h"

namespace batch {
namespace {

// The folder's files, shared by every window, each with whether a running
// window holds it or nobody can open it; and the folder's lock.
struct Disk {
  struct File {
    std::shared_ptr<MemorySpace> bytes = std::make_shared<MemorySpace>();
    bool held = true;
    bool unreadable = false;
  };
  std::map<std::string, File> files;
  bool writable = true;
  bool locked = false;
  std::uint64_t lastNumber = 0;
  std::uint64_t clock = 1000;
  int clockStep = 1;  // negative: the clock runs back
};

class DiskLock final : public UndoFolder::Lock {
 public:
  explicit DiskLock(Disk& disk) : disk_(disk) {
    EXPECT_FALSE(disk_.locked) << "one window at a time";
    disk_.locked = true;
  }
  ~DiskLock() override { disk_.locked = false; }
  std::uint64_t LastNumber() override { return disk_.lastNumber; }
  void SetLastNumber(std::uint64_t number) override { disk_.lastNumber = number; }

 private:
  Disk& disk_;
};

// A file's bytes as one window holds them: let go when the window ends.
class HeldFile final : public RecordSpace {
 public:
  HeldFile(Disk& disk, std::string name) : disk_(disk), name_(std::move(name)), bytes_(disk.files[name_].bytes) {}
  ~HeldFile() override {
    if (const auto file = disk_.files.find(name_); file != disk_.files.end()) file->second.held = false;
  }
  char* Data() override { return bytes_->Data(); }
  std::size_t Size() const override { return bytes_->Size(); }
  bool Grow(std::size_t bytes) override { return bytes_->Grow(bytes); }
  void Trim(std::size_t used) override { bytes_->Trim(used); }
  void Discard() override { disk_.files.erase(name_); }
  bool InMemory() const override { return false; }

 private:
  Disk& disk_;
  std::string name_;
  std::shared_ptr<MemorySpace> bytes_;
};

class SharedFolder final : public UndoFolder {
 public:
  SharedFolder(Disk& disk, std::uint32_t process) : disk_(disk), process_(process) {}
  std::vector<Listed> List() override {
    std::vector<Listed> listed;
    for (const auto& [name, file] : disk_.files) listed.push_back({name, file.bytes->Size()});
    return listed;
  }
  std::unique_ptr<Lock> LockFolder() override {
    if (!disk_.writable) return nullptr;
    return std::make_unique<DiskLock>(disk_);
  }
  std::unique_ptr<RecordSpace> Create(const std::string& name) override {
    EXPECT_TRUE(disk_.locked) << "made under the folder's lock";
    if (!disk_.writable) return nullptr;
    disk_.files[name] = {};
    return std::make_unique<HeldFile>(disk_, name);
  }
  Opened Claim(const std::string& name) override {
    EXPECT_TRUE(disk_.locked) << "claimed under the folder's lock";
    const auto file = disk_.files.find(name);
    if (file == disk_.files.end() || file->second.unreadable) return {};
    if (file->second.held) return {nullptr, true};
    file->second.held = true;
    return {std::make_unique<HeldFile>(disk_, name)};
  }
  Opened Look(const std::string& name) override {
    const auto file = disk_.files.find(name);
    if (file == disk_.files.end() || file->second.unreadable) return {};
    if (file->second.held) return {nullptr, true};
    auto copy = std::make_unique<MemorySpace>();
    copy->Grow(file->second.bytes->Size());
    std::copy_n(file->second.bytes->Data(), file->second.bytes->Size(), copy->Data());
    return {std::move(copy)};
  }
  std::uint32_t ProcessNumber() override { return process_; }
  std::uint64_t Now() override { return disk_.clock += disk_.clockStep; }

 private:
  Disk& disk_;
  std::uint32_t process_;
};

// One window: its folder and its history.
struct Window {
  Window(Disk& disk, std::uint32_t process) : folder(disk, process), history(&folder) {}

  // A batch that renames `renamed` paths, in a folder named after the batch.
  void Batch(const std::string& name, int renamed = 1) {
    UndoRecord& record = history.Begin();
    record.Begin("png");
    for (int i = 0; i < renamed; ++i) record.Add(("/" + name + "/f.txt").c_str(), ("/" + name + "/f.png").c_str(), {});
    record.Finish();
    history.Finish();
  }
  // The batch the next undo would take back, by its folder; "" when none.
  std::string Look() {
    const std::optional<BatchSummary> next = history.Look();
    return next ? std::string(next->folder.View()) : "";
  }
  // The batch the next undo takes back, now taken back.
  std::string Undo() {
    const UndoHistory::Taken taken = history.Take();
    if (taken.record == nullptr) return "";
    const std::string name(taken.record->Summary(kPosixPaths).folder.View());
    taken.record->Clear();
    history.Done();
    return name;
  }

  SharedFolder folder;
  UndoHistory history;
};

TEST(UndoHistory, TakesBackOwnBatchesFirstThenThoseOfEndedWindowsNewestFirst) {
  Disk disk;
  auto a = std::make_unique<Window>(disk, 1);
  Window b(disk, 2);
  a->Batch("a1");
  b.Batch("b1");
  a->Batch("a2");
  b.Batch("b2");
  b.Batch("nothing", 0);  // renamed nothing: the earlier batches stay as they were
  EXPECT_EQ(b.Undo(), "b2");
  EXPECT_EQ(b.Undo(), "b1");
  EXPECT_EQ(b.Undo(), "") << "A still runs: its batches are its own";
  a.reset();
  EXPECT_EQ(b.Undo(), "a2");
  Window c(disk, 3);  // a new start
  EXPECT_EQ(c.Undo(), "a1");
  EXPECT_EQ(c.Undo(), "");
  EXPECT_TRUE(disk.files.empty());
}

TEST(UndoHistory, KeepsTheNewestBatchesWithinTheBound) {
  Disk disk;
  auto ended = std::make_unique<Window>(disk, 1);
  ended->Batch("ended");
  ended.reset();
  Window running(disk, 2);
  running.Batch("running");
  Window w(disk, 3);
  // Spelt so because GCC 12 takes "w" + std::to_string(i) for an overlapping copy.
  const auto name = [](int i) { return std::string("w").append(std::to_string(i)); };
  for (int i = 0; i < 25; ++i) w.Batch(name(i));
  // The ended window's batch went first, then w's oldest; the running
  // window's stays with it, though it is older.
  EXPECT_EQ(disk.files.size(), UndoHistory::kBatchesKept);
  for (int i = 24; i >= 6; --i) EXPECT_EQ(w.Undo(), name(i));
  EXPECT_EQ(w.Undo(), "");
  EXPECT_EQ(running.Undo(), "running");
}

TEST(UndoHistory, KeepsBatchesOnTheHeapWhereTheFolderCannotBeWritten) {
  Disk disk;
  disk.writable = false;
  Window w(disk, 1);
  EXPECT_TRUE(w.history.RecordsMeantForDisk());
  w.Batch("m1");
  w.Batch("m2");
  EXPECT_EQ(w.Look(), "m2");
  EXPECT_EQ(w.Undo(), "m2");
  EXPECT_EQ(w.Undo(), "m1");
  EXPECT_TRUE(disk.files.empty());
}

TEST(UndoHistory, RemovesAnEndedWindowsFileThatTakesNothingBack) {
  Disk disk;
  auto ended = std::make_unique<Window>(disk, 1);
  ended->Batch("kept");
  ended.reset();
  // Newer than the kept batch: a file of other bytes, and a record whose
  // renames were all taken back.
  Disk::File& damaged = disk.files["ffffffffffffffff-00000009.undo"];
  damaged.bytes->Grow(64);
  std::fill_n(damaged.bytes->Data(), 64, 'X');
  damaged.held = false;
  {
    Window spent(disk, 2);
    spent.Batch("spent");
    spent.history.Take().record->Clear();
  }
  Window w(disk, 3);
  EXPECT_EQ(w.Look(), "kept");
  EXPECT_EQ(disk.files.size(), 3u) << "a look removes nothing";
  EXPECT_EQ(w.Undo(), "kept");
  EXPECT_TRUE(disk.files.empty());
}

// A look claims nothing: the batch is chosen again when the undo comes,
// and a batch that one window has looked at is another window's to take.
TEST(UndoHistory, TheBatchIsChosenWhenTheUndoComesNotWhenLookedAt) {
  Disk disk;
  auto older = std::make_unique<Window>(disk, 1);
  older->Batch("older");
  older.reset();
  Window w(disk, 2);
  EXPECT_EQ(w.Look(), "older");
  auto x = std::make_unique<Window>(disk, 3);
  x->Batch("x");
  EXPECT_EQ(w.Look(), "older") << "x still runs";
  x.reset();
  EXPECT_EQ(w.Look(), "x");
  Window b(disk, 4);
  EXPECT_EQ(b.Look(), "x") << "w's look held nothing";
  EXPECT_EQ(b.Undo(), "x");
  EXPECT_EQ(w.Undo(), "older");
  EXPECT_EQ(w.Look(), "");
}

// A batch left with entries stays next: an ended window's record is let go
// after each undo, for this window's next undo or any other's.
TEST(UndoHistory, AnEndedWindowsBatchWithEntriesLeftStaysNext) {
  Disk disk;
  {
    Window ended(disk, 1);
    ended.Batch("older");
    ended.Batch("newer", 2);
  }
  Window w(disk, 2);
  UndoHistory::Taken taken = w.history.Take();
  ASSERT_NE(taken.record, nullptr);
  EXPECT_FALSE(taken.own);
  taken.record->KeepFirst(1);
  w.history.Done();
  Window other(disk, 3);
  EXPECT_EQ(other.Look(), "newer");
  EXPECT_EQ(other.history.Look()->count, 1);
  EXPECT_EQ(w.Undo(), "newer");
  EXPECT_EQ(w.Undo(), "older");
}

// The records are ordered by the folder's number, whatever the clock says,
// and a number goes past every name there, such as those named by the time.
TEST(UndoHistory, TheNewestBatchIsTheLastMadeWhateverTheClockSays) {
  Disk disk;
  disk.clockStep = -100;
  disk.files["17f0000000000000-00000001.undo"] = {};  // named by an earlier version
  disk.files["17f0000000000000-00000001.undo"].held = false;
  {
    Window ended(disk, 1);
    ended.Batch("first");
    ended.Batch("second");
  }
  disk.lastNumber = 0;  // the count lost
  Window w(disk, 2);
  w.Batch("third");
  w.Batch("fourth");
  const auto names = [&] {
    std::vector<std::string> listed;
    for (const auto& [name, file] : disk.files) listed.push_back(name);
    return listed;
  };
  EXPECT_EQ(names().back().substr(0, 16), "17f0000000000004");
  EXPECT_EQ(w.Undo(), "fourth");
  EXPECT_EQ(w.Undo(), "third");
  EXPECT_EQ(w.Undo(), "second");
  EXPECT_EQ(w.Undo(), "first");
  EXPECT_EQ(w.Undo(), "");
}

// At the bound, a batch that renames nothing changes nothing, and a record
// that nobody can open is not counted.
TEST(UndoHistory, TheBoundCountsOnlyWhatCanBeTakenBack) {
  Disk disk;
  Disk::File& unreadable = disk.files["0000000000000000-00000009.undo"];
  unreadable.unreadable = true;
  unreadable.held = false;
  {
    Window ended(disk, 1);
    for (int i = 0; i < 20; ++i) ended.Batch(std::string("b").append(std::to_string(i)));
  }
  Window w(disk, 2);
  w.Batch("nothing", 0);
  EXPECT_EQ(disk.files.size(), 21u) << "all kept";
  w.Batch("new");
  EXPECT_EQ(disk.files.size(), 21u) << "the oldest batch went, the unreadable file stays";
  EXPECT_EQ(w.Undo(), "new");
  for (int i = 19; i >= 1; --i) EXPECT_EQ(w.Undo(), std::string("b").append(std::to_string(i)));
  EXPECT_EQ(w.Undo(), "");
}

// Bytes that outlive the record that wrote them, as a file's pages do, on
// a disk that has room for `room` bytes.
class LeftBytes final : public RecordSpace {
 public:
  explicit LeftBytes(std::shared_ptr<MemorySpace> bytes, std::size_t room = SIZE_MAX)
      : bytes_(std::move(bytes)), room_(room) {}
  char* Data() override { return bytes_->Data(); }
  std::size_t Size() const override { return std::min(bytes_->Size(), room_); }
  bool Grow(std::size_t bytes) override { return bytes <= room_ && bytes_->Grow(bytes); }
  void Trim(std::size_t used) override { bytes_->Trim(used); }
  void Discard() override { bytes_->Trim(0); }
  bool InMemory() const override { return false; }

 private:
  std::shared_ptr<MemorySpace> bytes_;
  std::size_t room_;
};

TEST(UndoRecord, IsReadBackAsFarAsItIsWhole) {
  auto bytes = std::make_shared<MemorySpace>();
  {
    UndoRecord written(std::make_unique<LeftBytes>(bytes));
    written.Begin("jpg");
    written.Add("/d/a.txt", "/d/a.jpg", EntryIdentity{1, 2, 3});
    written.Add("/d/b", "/d/b..jpg", std::nullopt);
    written.Add("/d/c.txt", "/d/c.jpg", EntryIdentity{1, 4, 0});
    written.Retract();  // the last move did not happen
  }  // ended without Finish, as a killed process ends
  std::unique_ptr<RecordSpace> space = std::make_unique<LeftBytes>(bytes);
  std::optional<UndoRecord> read = UndoRecord::Read(space);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Suffix().View(), "jpg");
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->At(0).oldName.View(), "/d/a.txt");
  EXPECT_EQ(read->At(0).newName.View(), "/d/a.jpg");
  EXPECT_EQ(read->At(0).identity, (EntryIdentity{1, 2, 3}));
  EXPECT_EQ(read->At(1).newName.View(), "/d/b..jpg");
  EXPECT_EQ(read->At(1).identity, std::nullopt);

  // A damaged entry ends the record; other bytes are no record at all.
  bytes->Data()[64 + 8 + 32 + 8] = 'x';  // the first entry's zero byte
  space = std::make_unique<LeftBytes>(bytes);
  EXPECT_EQ(UndoRecord::Read(space)->Count(), 0);
  bytes->Data()[0] = 'X';
  space = std::make_unique<LeftBytes>(bytes);
  EXPECT_FALSE(UndoRecord::Read(space));
  EXPECT_NE(space, nullptr) << "bytes that are no record stay with the caller";
}

// A disk that fills during the batch keeps what it holds: a process ended
// then leaves those entries to take back. What an undo changes on the heap
// is copied back as far as the disk has room.
TEST(UndoRecord, KeepsOnAFullDiskWhatFitsAndTheRestOnTheHeap) {
  auto bytes = std::make_shared<MemorySpace>();
  UndoRecord record(std::make_unique<LeftBytes>(bytes, 512));
  record.Begin("png");
  const auto name = [](int i) { return std::string("/d/file-").append(std::to_string(100 + i)); };
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(record.Add((name(i) + ".txt").c_str(), (name(i) + ".png").c_str(), EntryIdentity{1, 1, 1}));
  }
  EXPECT_TRUE(record.InMemory());
  EXPECT_TRUE(record.PartlyOnDisk());
  const auto onDisk = [&] {
    std::unique_ptr<RecordSpace> space = std::make_unique<LeftBytes>(bytes, 512);
    return UndoRecord::Read(space)->Count();
  };
  const std::int64_t fitted = onDisk();
  EXPECT_GT(fitted, 5);  // the entries grow by what each needs, not by doubling
  EXPECT_LT(fitted, 20);
  // A move that did not happen leaves the disk as it is, until its entries
  // are reached.
  record.Retract();
  EXPECT_EQ(onDisk(), fitted);
  record.KeepFirst(fitted - 1);
  EXPECT_EQ(onDisk(), fitted - 1);
  for (int i = static_cast<int>(fitted) - 1; i < 20; ++i) {
    ASSERT_TRUE(record.Add((name(i) + ".txt").c_str(), (name(i) + ".png").c_str(), EntryIdentity{1, 1, 1}));
  }
  EXPECT_EQ(onDisk(), fitted - 1) << "the heap's entries stay on the heap";

  // An undo that leaves the last entries and the first one.
  record.KeepOnly({0, 17, 18, 19});
  EXPECT_EQ(onDisk(), 4);
  std::unique_ptr<RecordSpace> space = std::make_unique<LeftBytes>(bytes, 512);
  EXPECT_EQ(UndoRecord::Read(space)->At(1).oldName.View(), name(17) + ".txt");
  record.Discard();
  EXPECT_EQ(bytes->Size(), 0u);
}

// The batch is named by its folder's own name; a root names itself.
TEST(UndoRecord, SummaryNamesTheFolderOfItsEntries) {
  struct Case {
    const char* oldName;
    const char* newName;
    PathRule paths;
    const char* folder;
  };
  const Case cases[] = {
      {"/home/u/相册 2024/a.txt", "/home/u/相册 2024/a.png", kPosixPaths, "相册 2024"},
      {"/a.txt", "/a.png", kPosixPaths, "/"},
      {"E:\\DCIM\\IMG_1.JPG", "E:\\DCIM\\IMG_1.png", kWindowsPaths, "DCIM"},
      {"E:\\IMG_1.JPG", "E:\\IMG_1.png", kWindowsPaths, "E:\\"},
      {"\\\\srv\\share\\a.txt", "\\\\srv\\share\\a.png", kWindowsPaths, "share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldName);
    UndoRecord record(std::make_unique<MemorySpace>());
    record.Begin("png");
    ASSERT_TRUE(record.Add(c.oldName, c.newName, std::nullopt));
    const BatchSummary summary = record.Summary(c.paths);
    EXPECT_FALSE(summary.severalFolders);
    EXPECT_EQ(summary.folder.View(), c.folder);
  }
}

// A disk without room even for the header: the whole record lives on the
// heap, and nothing is left on the disk to be read after a kill.
TEST(UndoRecord, GoesWholeToTheHeapWhereTheDiskHasNoRoomAtAll) {
  auto bytes = std::make_shared<MemorySpace>();
  UndoRecord record(std::make_unique<LeftBytes>(bytes, 0));
  record.Begin("png");
  ASSERT_TRUE(record.Add("/d/a.txt", "/d/a.png", EntryIdentity{1, 1, 1}));
  EXPECT_TRUE(record.InMemory());
  EXPECT_FALSE(record.PartlyOnDisk());
  EXPECT_EQ(record.At(0).newName.View(), "/d/a.png");
  EXPECT_EQ(bytes->Size(), 0u);
}

}  // namespace
}  // namespace batch
