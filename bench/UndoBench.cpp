// SPDX-License-Identifier: MIT
// The undo of a drop against the drop itself, on the same real files: each
// iteration renames the files and takes them back, and only one of the two
// is timed; and the drop with its record on disk, on the heap and without.
// And what the record of a batch holds in memory, against the list text it
// came from.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixUndoFolder.h"
#include "rename/UndoHistory.h"
#include "rename/UndoLastBatch.h"
#include "tests/support/RenameFakes.h"

namespace batch::bench {
namespace {

enum class Timed { Drop, Undo };
// Where the batch's record is kept: nowhere, on the heap, or in a file of
// the state folder, as the program keeps it.
enum class Kept { Nowhere, Heap, Disk };

// A state folder of the benchmark's own, beside the bench folder's files,
// removed at the end.
class BenchStateFolder {
 public:
  BenchStateFolder() {
    const char* temp = std::getenv("TMPDIR");
    path_ = std::string(temp != nullptr ? temp : "/tmp") + "/rename-bench-state-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) path_.clear();
  }
  ~BenchStateFolder() {
    PosixUndoFolder folder(path_);
    for (const auto& record : folder.List()) unlink((path_ + "/" + record.name).c_str());
    unlink((path_ + "/records.lock").c_str());
    rmdir(path_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// One drop, then its undo; `timed` says which is measured. A drop kept
// nowhere is put back by the bench folder instead. An iteration that did
// not end where it began measured something else.
void DropAndUndo(benchmark::State& state, Timed timed, Kept kept) {
  const BenchFolder& folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  const std::string list = folder.FileListText();
  PosixFileSystem files;
  const Text suffix = Text::FromBytes("png");
  testing::RecordedNotices notice;
  BenchStateFolder stateFolder;
  PosixUndoFolder undoFolder(stateFolder.Path());
  UndoHistory history(kept == Kept::Disk ? &undoFolder : nullptr);
  double recordBytes = 0;
  for (auto _ : state) {
    if (timed == Timed::Undo) state.PauseTiming();
    UndoRecord* record = kept == Kept::Nowhere ? nullptr : &history.Begin();
    RenameDroppedFiles(list.c_str(), {suffix, nullptr, record}, {files, notice, kPosixPaths});
    if (record != nullptr) history.Finish();
    const bool renamed = notice.Texts().back() == kRenameDone &&
                         (record == nullptr || record->Count() == static_cast<std::int64_t>(folder.Paths().size()));
    for (const auto& file : undoFolder.List()) recordBytes = static_cast<double>(file.bytes);
    if (timed == Timed::Undo) state.ResumeTiming();
    if (timed == Timed::Drop) state.PauseTiming();
    if (record == nullptr) {
      folder.PutBack();
    } else {
      UndoLastBatch(*history.Take().record, {files, notice, kPosixPaths});
      history.Done();
    }
    if (timed == Timed::Drop) state.ResumeTiming();
    if (!renamed || (record != nullptr && !notice.Texts().back().starts_with(kUndoDone))) {
      folder.PutBack();
      state.SkipWithError("not every file was renamed and put back");
      return;
    }
  }
  // Seconds per file, shown in the table as e.g. "13.1u".
  state.counters["file"] = benchmark::Counter(static_cast<double>(folder.Paths().size()),
                                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (kept == Kept::Disk) state.counters["record_bytes_per_file"] = recordBytes / static_cast<double>(folder.Paths().size());
}

void BM_DropWithoutRecord(benchmark::State& state) { DropAndUndo(state, Timed::Drop, Kept::Nowhere); }
void BM_DropWithRecord(benchmark::State& state) { DropAndUndo(state, Timed::Drop, Kept::Heap); }
void BM_DropWithRecordOnDisk(benchmark::State& state) { DropAndUndo(state, Timed::Drop, Kept::Disk); }
void BM_UndoOfTheDrop(benchmark::State& state) { DropAndUndo(state, Timed::Undo, Kept::Disk); }

// The record of a batch of N renames as the walk makes them, built in memory
// from names like the bench folder's: the bytes it holds against the list.
void BM_UndoRecordMemory(benchmark::State& state) {
  const auto count = static_cast<std::int64_t>(state.range(0));
  const std::string folder = "/home/user/Pictures/holiday-2024/";
  std::int64_t listBytes = 1, held = 0;
  for (auto _ : state) {
    UndoRecord record;
    record.Begin("png");
    listBytes = 1;
    char name[32];
    for (std::int64_t i = 0; i < count; ++i) {
      std::snprintf(name, sizeof name, "photo-%07lld.", static_cast<long long>(i));
      const std::string old = folder + name + "txt";
      record.Add(old.c_str(), (folder + name + "png").c_str(), EntryIdentity{1, static_cast<std::uint64_t>(i), 2});
      listBytes += static_cast<std::int64_t>(old.size()) + 2;
    }
    record.Finish();
    held = record.BytesHeld();
    benchmark::DoNotOptimize(held);
  }
  state.counters["list_bytes"] = static_cast<double>(listBytes);
  state.counters["record_bytes"] = static_cast<double>(held);
  state.counters["beyond_list_per_entry"] = static_cast<double>(held - listBytes) / static_cast<double>(count);
}

BENCHMARK(BM_DropWithoutRecord)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DropWithRecord)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DropWithRecordOnDisk)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_UndoOfTheDrop)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_UndoRecordMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace batch::bench
