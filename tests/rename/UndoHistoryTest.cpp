// SPDX-License-Identifier: MIT
// Which batches a Ctrl+Z takes back, in which order, and which records are
// kept: windows as histories over one shared folder held in memory, where a
// window that ends lets go of its records. And a record read back from the
// bytes that an ended window left.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rename/UndoHistory.h"

namespace batch {
namespace {

// The folder's files, shared by every window, each with whether a running
// window holds it.
struct Disk {
  struct File {
    std::shared_ptr<MemorySpace> bytes = std::make_shared<MemorySpace>();
    bool held = true;
  };
  std::map<std::string, File> files;
  bool writable = true;
  std::uint64_t clock = 0;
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
  std::unique_ptr<RecordSpace> Create(const std::string& name) override {
    if (!disk_.writable) return nullptr;
    disk_.files[name] = {};
    return std::make_unique<HeldFile>(disk_, name);
  }
  std::unique_ptr<RecordSpace> Claim(const std::string& name) override {
    const auto file = disk_.files.find(name);
    if (file == disk_.files.end() || file->second.held) return nullptr;
    file->second.held = true;
    return std::make_unique<HeldFile>(disk_, name);
  }
  std::uint32_t ProcessNumber() override { return process_; }
  std::uint64_t Now() override { return ++disk_.clock; }

 private:
  Disk& disk_;
  std::uint32_t process_;
};

// One window: its folder and its history.
struct Window {
  Window(Disk& disk, std::uint32_t process) : folder(disk, process), history(&folder) {}

  // A batch that renames `renamed` paths, each named after the batch.
  void Batch(const std::string& name, int renamed = 1) {
    UndoRecord& record = history.Begin();
    record.Begin("png");
    for (int i = 0; i < renamed; ++i) record.Add(("/d/" + name + ".txt").c_str(), ("/d/" + name + ".png").c_str(), {});
    record.Finish();
    history.Finish();
  }
  // The batch the next undo takes back, by its first old name; "" when none.
  std::string Undo() {
    UndoRecord* next = history.Next();
    if (next == nullptr) return "";
    std::string name(next->At(0).oldName.View());
    next->Clear();
    history.Done();
    return name.substr(3, name.size() - 7);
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
  EXPECT_TRUE(w.history.MemoryNoteDue());
  w.Batch("nothing", 0);
  EXPECT_TRUE(w.history.MemoryNoteDue()) << "no batch kept yet";
  w.Batch("m1");
  EXPECT_TRUE(w.history.Next()->InMemory());
  EXPECT_FALSE(w.history.MemoryNoteDue()) << "said once";
  w.Batch("m2");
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
    spent.history.Next()->Clear();
  }
  Window w(disk, 3);
  EXPECT_EQ(w.Undo(), "kept");
  EXPECT_TRUE(disk.files.empty());
}

// Bytes that outlive the record that wrote them, as a file's pages do.
class LeftBytes final : public RecordSpace {
 public:
  explicit LeftBytes(std::shared_ptr<MemorySpace> bytes) : bytes_(std::move(bytes)) {}
  char* Data() override { return bytes_->Data(); }
  std::size_t Size() const override { return bytes_->Size(); }
  bool Grow(std::size_t bytes) override { return bytes_->Grow(bytes); }
  void Trim(std::size_t used) override { bytes_->Trim(used); }

 private:
  std::shared_ptr<MemorySpace> bytes_;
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

}  // namespace
}  // namespace batch
