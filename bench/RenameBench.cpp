// SPDX-License-Identifier: MIT
// The whole drop against the bare system calls it cannot do without, on the
// same real files: how much the handler costs on top of the renames, and
// how much text storage a drop holds at its peak beyond its list.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include "bench/BenchFolder.h"
#include "bench/PeakTextStorage.h"
#include "platform/posix/PosixFileSystem.h"
#include "rename/RenameDroppedFiles.h"
#include "tests/support/RenameFakes.h"

namespace batch::bench {
namespace {

// The pace runs as in the program; the platform's part of a report,
// the task bar and the window's loop, is left out.
class UnshownProgress final : public DropProgress {
 public:
  void Update(std::int64_t, std::int64_t) override { ++updates; }
  void Clear() override {}
  void KeepAnswering() override {}
  std::int64_t updates = 0;
};

// Seconds per file, shown in the table as e.g. "13.1u".
benchmark::Counter PerFile(std::size_t files) {
  return benchmark::Counter(static_cast<double>(files),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Puts the files back after each iteration, outside the measured time. An
// iteration that left files unrenamed measured something else: it ends the
// benchmark with an error.
bool StartOver(benchmark::State& state, const BenchFolder& folder, bool allRenamed) {
  if (!allRenamed) {
    folder.PutBack();
    state.SkipWithError("some files were not renamed");
    return false;
  }
  state.PauseTiming();
  folder.PutBack();
  state.ResumeTiming();
  return true;
}

void BM_RenameDrop(benchmark::State& state) {
  const BenchFolder& folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  const std::string list = folder.FileListText();
  PosixFileSystem files;
  const Text suffix = Text::FromBytes("png");
  testing::RecordedNotices notice;
  UnshownProgress progress;
  std::size_t peak = 0;
  for (auto _ : state) {
    PeakTextStorage storage;
    ProgressPace pace(progress);
    RenameDroppedFiles(list.c_str(), {suffix, &pace}, {files, notice, kPosixPaths});
    peak = storage.Peak();
    if (!StartOver(state, folder, notice.Texts().back() == "改名完毕！")) return;
  }
  const double listBytes = static_cast<double>(list.size() + 1);
  state.counters["file"] = PerFile(folder.Paths().size());
  state.counters["list_bytes"] = listBytes;
  state.counters["peak_text_bytes"] = static_cast<double>(peak);
  state.counters["peak_per_list"] = static_cast<double>(peak) / listBytes;
  state.counters["progress_reports"] =
      benchmark::Counter(static_cast<double>(progress.updates), benchmark::Counter::kAvgIterations);
}

// Whether a bare loop tests each new name before it moves.
enum class Test { Before, None };

// A bare loop over the same files: `move`, after an existence test where asked.
template <typename Move>
void MeasureFloor(benchmark::State& state, Test test, Move move) {
  const BenchFolder& folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  const auto& from = folder.Paths();
  const auto& to = folder.RenamedPaths();
  for (auto _ : state) {
    std::size_t failures = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
      struct stat status;
      if (test == Test::Before && lstat(to[i].c_str(), &status) == 0) ++failures;
      if (!move(from[i].c_str(), to[i].c_str())) ++failures;
    }
    if (!StartOver(state, folder, failures == 0)) return;
  }
  state.counters["file"] = PerFile(from.size());
}

bool MoveWithoutReplace(const char* from, const char* to) {
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
}

// The least any loop that never replaces can do: one call a file, which
// itself answers EEXIST when the name is taken.
void BM_NoReplaceFloor(benchmark::State& state) { MeasureFloor(state, Test::None, MoveWithoutReplace); }

// The same with an lstat of each new name before the move.
void BM_SyscallFloor(benchmark::State& state) { MeasureFloor(state, Test::Before, MoveWithoutReplace); }

// Where the file system refuses RENAME_NOREPLACE (FUSE), the least any
// loop does: a plain move, which would replace.
void BM_PlainRenameFloor(benchmark::State& state) {
  MeasureFloor(state, Test::Before, [](const char* from, const char* to) { return rename(from, to) == 0; });
}

// What the pace adds to every path of a drop: one look at the clock.
void BM_PaceReached(benchmark::State& state) {
  UnshownProgress progress;
  ProgressPace pace(progress);
  std::int64_t done = 0;
  for (auto _ : state) pace.Reached(++done, INT64_MAX);
}

BENCHMARK(BM_RenameDrop)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NoReplaceFloor)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SyscallFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRenameFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaceReached);

}  // namespace
}  // namespace batch::bench

BENCHMARK_MAIN();
