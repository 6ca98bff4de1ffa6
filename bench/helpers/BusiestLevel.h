#pragma once
// The busiest level of a level set by what a frame of it costs here, measured when the benchmark
// starts: each level is played once by its solution, the five dearest again twice, and the one with the
// highest median time per frame wins. Counting balls, bombs or pins does not tell: a frame costs what
// the balls in contact cost, and a pile of N balls costs about N^1.4 (see BM_GameSceneBalls), so a level
// whose balls end in one heap outweighs one with more balls spread over pockets. Measured, the pick
// holds for whatever level set is shipped. Needs the preference store open.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"

namespace bench {

/// Seconds per frame of `level` played by its solution, as the game plays it (no pass-through check).
inline double SecondsPerFrame(const LevelData& level) {
  PlayOptions options;
  options.checkPassThrough = false;
  const auto start = std::chrono::steady_clock::now();
  const int frames = LevelPlayer::Play(level, level.solution, options).frames;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count() / std::max(frames, 1);
}

/// The index of the level whose frames cost the most.
inline std::size_t BusiestLevel(const std::vector<LevelData>& levels) {
  struct Cost {
    std::size_t index;
    double seconds;
  };
  std::vector<Cost> costs;
  for (std::size_t i = 0; i < levels.size(); ++i) costs.push_back({i, SecondsPerFrame(levels[i])});
  // One play is noisy on a shared machine: the closest few are played twice more, their median kept.
  const std::size_t finalists = std::min<std::size_t>(5, costs.size());
  std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(finalists), costs.end(),
                    [](const Cost& a, const Cost& b) { return a.seconds > b.seconds; });
  costs.resize(finalists);
  for (Cost& c : costs) {
    double runs[3] = {c.seconds, SecondsPerFrame(levels[c.index]), SecondsPerFrame(levels[c.index])};
    std::sort(runs, runs + 3);
    c.seconds = runs[1];
  }
  return std::max_element(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.seconds < b.seconds; })->index;
}

}  // namespace bench
