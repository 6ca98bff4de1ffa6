// Frame cost of the engine loop with 1,000 behaviours, each with a trivial Update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Ticker : public Behaviour {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("ticker")->AddComponent<Ticker>();
  engine.Frame(1.0f / 60.0f);  // Start runs once, outside the measurement
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
