// Level simulation speed: headless frames per second of the busiest shipped level (the one whose frames
// cost the most here, measured at start, see helpers/BusiestLevel.h; 1/60 s frames, the pass-through
// check off as in the game) and of a typical one, and the time to verify every shipped level's solution.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "bench/helpers/BusiestLevel.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"

namespace {

const std::vector<LevelData>& Levels() {
  static const std::vector<LevelData> levels = [] {
    std::string error;
    auto all = LoadLevelFolder(LevelFolder(), error);
    // A data folder of its own: the levels report usage events and keep preferences, which would
    // otherwise land in the folder the benchmark is run from.
    auto dir = std::filesystem::temp_directory_path() / "ovaro-bench-levels";
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir.string());
    (void)PlayerPrefs::Open(dir);
    return all;
  }();
  return levels;
}

const LevelData& Busiest() {
  static const std::size_t index = bench::BusiestLevel(Levels());
  return Levels().at(index);
}

// Plays `level` by its solution over and over, counting frames.
void PlayFrames(benchmark::State& state, const LevelData& level) {
  PlayOptions options;
  options.checkPassThrough = false;
  std::int64_t frames = 0;
  for (auto _ : state) frames += LevelPlayer::Play(level, level.solution, options).frames;
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.SetLabel(level.name + " (" + level.kind + ", " + std::to_string(level.ballCount()) + " balls)");
}

void BM_BusiestLevelFrames(benchmark::State& state) { PlayFrames(state, Busiest()); }
BENCHMARK(BM_BusiestLevelFrames)->Unit(benchmark::kMillisecond);

void BM_TypicalLevelFrames(benchmark::State& state) { PlayFrames(state, Levels().at(Levels().size() / 2)); }
BENCHMARK(BM_TypicalLevelFrames)->Unit(benchmark::kMillisecond);

// One core, as the verifier does it (with its pass-through check).
void BM_VerifyAllLevels(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state)
    for (const auto& level : Levels()) frames += LevelPlayer::Play(level, level.solution).frames;
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["levels"] = static_cast<double>(Levels().size());
}
BENCHMARK(BM_VerifyAllLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
