// SPDX-License-Identifier: MIT
// One drop through the drop target's decisions: the delivered paths turned
// into the event's text, copied into its buffer and handed to a handler that
// does nothing. Many short paths, and one path of many bytes. (The program's
// main is UriListBench.cpp's.)

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "shell/drop/DropTarget.h"
#include "tests/support/ScriptedData.h"

namespace batch::bench {
namespace {

class IgnoredEvents final : public EventSink {
 public:
  void DeliverEvent(ComponentId, std::int32_t, TextRef text, std::span<const LeftOutItem>) override {
    benchmark::DoNotOptimize(text.Bytes());
  }
};

class UnregisteredTarget final : public DropTarget {
 public:
  using DropTarget::DropTarget;

 private:
  bool RegisterWithPlatform(NativeHandle) override { return true; }
};

void RunDrops(benchmark::State& state, std::vector<std::string> paths) {
  std::int64_t bytes = 0;
  for (const std::string& path : paths) bytes += static_cast<std::int64_t>(path.size()) + 2;
  testing::ScriptedData data(std::move(paths));
  IgnoredEvents events;
  DropTargetSettings settings;
  settings.SetSwitch(static_cast<int>(DropKind::Files), true);
  UnregisteredTarget target(settings, events, 1);
  DropEffects effect = kEffectCopy;
  target.DragEnter(data, 0, effect);
  for (auto _ : state) {
    effect = kEffectCopy;
    benchmark::DoNotOptimize(target.Drop(data, 0, effect));
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_DropManyPaths(benchmark::State& state) {
  std::vector<std::string> paths;
  for (std::int64_t i = 0; i < state.range(0); ++i)
    paths.push_back("C:\\Users\\user\\Pictures\\2019 summer\\photo-" + std::to_string(i) + ".jpeg");
  RunDrops(state, std::move(paths));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DropManyPaths)->Arg(1)->Arg(1000)->Arg(100000);

void BM_DropOneLongPath(benchmark::State& state) {
  RunDrops(state, {"C:\\" + std::string(static_cast<std::size_t>(state.range(0)), 'x') + ".txt"});
}
BENCHMARK(BM_DropOneLongPath)->Arg(260)->Arg(1 << 16)->Arg(1 << 22);

}  // namespace
}  // namespace batch::bench
