// SPDX-License-Identifier: MIT
// The undo of a drop against the drop itself, on the same real files: each
// iteration renames the files and takes them back, and only one of the two
// is timed. And what the record of a batch holds in memory, against the
// list text it came from.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "rename/UndoLastBatch.h"
#include "tests/support/RenameFakes.h"

namespace batch::bench {
namespace {

enum class Timed { Drop, Undo };

// One drop with its record, then its undo; `timed` says which is measured.
// An iteration that did not end where it began measured something else.
void DropAndUndo(benchmark::State& state, Timed timed) {
  const BenchFolder& folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  const std::string list = folder.FileListText();
  PosixFileSystem files;
  const Text suffix = Text::FromBytes("png");
  testing::RecordedNotices notice;
  UndoRecord record;
  for (auto _ : state) {
    if (timed == Timed::Undo) state.PauseTiming();
    RenameDroppedFiles(list.c_str(), {suffix, nullptr, &record}, {files, notice, kPosixPaths});
    const bool renamed = record.Count() == static_cast<std::int64_t>(folder.Paths().size());
    if (timed == Timed::Undo) state.ResumeTiming();
    if (timed == Timed::Drop) state.PauseTiming();
    UndoLastBatch(record, {files, notice, kPosixPaths});
    if (timed == Timed::Drop) state.ResumeTiming();
    if (!renamed || notice.Texts().back() != kUndoDone) {
      folder.PutBack();
      state.SkipWithError("not every file was renamed and put back");
      return;
    }
  }
  // Seconds per file, shown in the table as e.g. "13.1u".
  state.counters["file"] = benchmark::Counter(static_cast<double>(folder.Paths().size()),
                                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DropWithRecord(benchmark::State& state) { DropAndUndo(state, Timed::Drop); }
void BM_UndoOfTheDrop(benchmark::State& state) { DropAndUndo(state, Timed::Undo); }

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

BENCHMARK(BM_DropWithRecord)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_UndoOfTheDrop)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_UndoRecordMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace batch::bench
