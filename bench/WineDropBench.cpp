// SPDX-License-Identifier: MIT
// The real drop on Windows beside the bare moves it cannot do without, in
// one Wine prefix: batch-suffix.exe is given an OLE drop of N files by a
// drag source of the tests and timed from the drag to its box, with its
// undo record in the state folder and, where that cannot be written, on the
// heap; the drop with its record on disk is then taken back with Ctrl+Z,
// timed from the key to its box; then a bare MoveFileA loop renames the very
// same files. Beside each drop: how long after the button's release the drag
// source's DoDragDrop returned. Prints one line per run and the ratios of the medians. Run
// through scripts/wine-drop-bench.sh.
// Usage: wine_drop_bench.exe RESULTS-FILE [FILES...]   (default 5000 20000)

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/OleDragSource.h"
#include "tests/support/RunningTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace batch::bench {
namespace {

using testing::RunningTool;
using testing::TempFolder;
using Clock = std::chrono::steady_clock;

constexpr const char* kNoticeCaption = "信息：";
constexpr int kRuns = 3;

// N empty files f<i>.txt, their paths, and the paths they are renamed to.
struct BenchFiles {
  explicit BenchFiles(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = std::string("f").append(std::to_string(i));  // GCC 12 misreads "f" + ...
      folder.MakeFile(name + ".txt", "");
      from.push_back(folder.Path(name + ".txt"));
      to.push_back(folder.Path(name + ".png"));
    }
  }
  // True when every file has its old name.
  bool AllPutBack() const {
    return std::all_of(from.begin(), from.end(),
                       [](const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; });
  }
  // True when every file has its new name; then each goes back to its old one.
  bool AllRenamedThenPutBack() const {
    bool all = true;
    for (std::size_t i = 0; i < from.size(); ++i) all = MoveFileA(to[i].c_str(), from[i].c_str()) && all;
    return all;
  }
  TempFolder folder;
  std::vector<std::string> from, to;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The box that the tool shows next, timed from `start`, then dismissed;
// -1 when none came.
double TimeToBox(const RunningTool& tool, Clock::time_point start) {
  const bool shown = testing::WaitUntil([&] { return tool.BoxShown(kNoticeCaption); }, std::chrono::minutes(10));
  const double seconds = SecondsSince(start);
  tool.DismissBox(kNoticeCaption);
  testing::WaitUntil([&] { return !tool.BoxShown(kNoticeCaption); });
  return shown ? seconds : -1;
}

struct Timed {
  double drop = -1, undo = -1;  // undo: -1 when not asked for
  double sourceAnswered = -1;   // from the release to DoDragDrop's return
};

// From the start of the drag to the tool's box; then, when asked, from
// Ctrl+Z to the undo's box. The program keeps its records in `stateFolder`.
Timed TimeDrop(const BenchFiles& files, const std::string& stateFolder, bool undo) {
  RunningTool tool(testing::WinePath(BATCH_SUFFIX_EXE), {.stateFolder = stateFolder});
  tool.TypeIntoEditBox("png");
  const POINT over = tool.ClientPoint(340, 40);
  const Clock::time_point start = Clock::now();
  Timed timed;
  std::thread source([&] {
    OleInitialize(nullptr);
    IDataObject* data = testing::NewFileListData(files.from);
    const testing::DragOutcome outcome = testing::DragAndDrop(data, over, DROPEFFECT_COPY, false, false);
    timed.sourceAnswered = std::chrono::duration<double>(outcome.answeredAfterRelease).count();
    data->Release();
    OleUninitialize();
  });
  timed.drop = TimeToBox(tool, start);
  source.join();
  if (undo && timed.drop >= 0) {
    const Clock::time_point key = Clock::now();
    testing::PressCtrlAnd(tool, 'Z');
    timed.undo = TimeToBox(tool, key);
  }
  return timed;
}

double TimeMoveLoop(const BenchFiles& files) {
  const Clock::time_point start = Clock::now();
  for (std::size_t i = 0; i < files.from.size(); ++i) MoveFileA(files.from[i].c_str(), files.to[i].c_str());
  return SecondsSince(start);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The drops, the undo and the loop take turns, so that all see the prefix
// alike.
bool Measure(int count, std::FILE* out) {
  const BenchFiles files(count);
  TempFolder state;
  state.MakeFolder("records");
  state.MakeFile("unwritable");  // no folder can be made in it: records stay on the heap
  std::vector<double> drops, heapDrops, undos, loops, answers;
  for (int run = 0; run < kRuns; ++run) {
    const Timed onDisk = TimeDrop(files, state.Path("records"), true);
    drops.push_back(onDisk.drop);
    undos.push_back(onDisk.undo);
    answers.push_back(onDisk.sourceAnswered);
    if (onDisk.drop < 0 || onDisk.undo < 0 || !files.AllPutBack()) {
      std::fprintf(out, "%d files: the drop or its undo did not rename them all\n", count);
      return false;
    }
    heapDrops.push_back(TimeDrop(files, state.Path("unwritable"), false).drop);
    if (heapDrops.back() < 0 || !files.AllRenamedThenPutBack()) {
      std::fprintf(out, "%d files: the drop did not rename them all\n", count);
      return false;
    }
    loops.push_back(TimeMoveLoop(files));
    if (!files.AllRenamedThenPutBack()) {
      std::fprintf(out, "%d files: the MoveFileA loop did not rename them all\n", count);
      return false;
    }
    std::fprintf(out,
                 "%d files, run %d: drop %.2f s (source answered %.2f s after the release; record on the heap "
                 "%.2f s), undo %.2f s, MoveFileA loop %.2f s\n",
                 count, run + 1, drops.back(), answers.back(), heapDrops.back(), undos.back(), loops.back());
    std::fflush(out);
  }
  std::fprintf(out,
               "%d files: drop %.2f s, source answered %.2f s after the release, with its record on the heap "
               "%.2f s, undo %.2f s, MoveFileA loop %.2f s (medians of %d); drop/loop %.2f, record on disk/heap "
               "%.2f, undo/drop %.2f\n",
               count, Median(drops), Median(answers), Median(heapDrops), Median(undos), Median(loops), kRuns,
               Median(drops) / Median(loops), Median(drops) / Median(heapDrops), Median(undos) / Median(drops));
  return true;
}

}  // namespace
}  // namespace batch::bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wine_drop_bench RESULTS-FILE [FILES...]\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 2;
  std::vector<int> counts;
  for (int i = 2; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {5000, 20000};
  bool measured = true;
  for (int count : counts) measured = batch::bench::Measure(count, out) && measured;
  std::fclose(out);
  return measured ? 0 : 1;
}
