// Resuming 10,000 tasks in one frame's task phase, and carrying 10,000 that are still waiting.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Loops for good, so one task gives one increment per resume. The counter is the caller's and has
// to outlive the resumes.
Task EveryFrame(int* counter) {
  for (;;) {
    co_await NextFrame();
    ++*counter;
  }
}

Task Sleeper() { co_await Wait(1e9); }

void BM_ResumeEveryFrame(benchmark::State& state) {
  Engine engine;
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) RunDetached(EveryFrame(&counter));
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  // Makes the final count observable, so the compiler cannot discard the increments as unused.
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingNotDue(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) RunDetached(Sleeper());
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  // Items are tasks carried per frame; none of them resumes here.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingNotDue)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
