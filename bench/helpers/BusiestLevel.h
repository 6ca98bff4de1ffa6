#pragma once
// The busiest level of a level set by what a frame of it costs here, measured when the benchmark
// starts: each level is played once by its solution, the ten dearest three times more, and the one with
// the highest median time per frame wins. Time is the thread's own CPU time, so another process taking
// the core for a moment does not make a level look dear. Counting balls, bombs or pins does not tell: a
// frame costs what the balls in contact cost, and a pile of N balls costs about N^1.3 to N^1.4 (see
// BM_GameSceneBalls), so a level whose balls end in one heap outweighs one with more balls spread over
// pockets. Measured, the pick holds for whatever level set is shipped; levels within a few per cent of
// each other may trade places from run to run. Needs the preference store open.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"

namespace bench {

/// Seconds per frame of `level` played by its solution, as the game plays it (no pass-through check).
inline double SecondsPerFrame(const LevelData& level) {
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  PlayOptions options;
  options.checkPassThrough = false;
  const double start = cpu();
  const int frames = LevelPlayer::Play(level, level.solution, options).frames;
  return (cpu() - start) / std::max(frames, 1);
}

/// The index of the level whose frames cost the most.
inline std::size_t BusiestLevel(const std::vector<LevelData>& levels) {
  struct Cost {
    std::size_t index;
    double seconds;
  };
  if (levels.empty()) return 0;
  (void)SecondsPerFrame(levels.front());  // the first play of a run pays for what is set up once
  std::vector<Cost> costs;
  for (std::size_t i = 0; i < levels.size(); ++i) costs.push_back({i, SecondsPerFrame(levels[i])});
  // One play is noisy: the dearest few are played three times more, the median of their four kept.
  const std::size_t finalists = std::min<std::size_t>(10, costs.size());
  std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(finalists), costs.end(),
                    [](const Cost& a, const Cost& b) { return a.seconds > b.seconds; });
  costs.resize(finalists);
  for (Cost& c : costs) {
    double runs[4] = {c.seconds, SecondsPerFrame(levels[c.index]), SecondsPerFrame(levels[c.index]),
                      SecondsPerFrame(levels[c.index])};
    std::sort(runs, runs + 4);
    c.seconds = (runs[1] + runs[2]) / 2;
  }
  return std::max_element(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.seconds < b.seconds; })->index;
}

}  // namespace bench
