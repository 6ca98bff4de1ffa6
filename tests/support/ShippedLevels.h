#pragma once
// The level files the game ships, read once per test program.
#include <stdexcept>
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"

inline const std::vector<LevelData>& ShippedLevels() {
  static const std::vector<LevelData> levels = [] {
    std::string error;
    auto l = LoadLevelFolder(LevelFolder(), error);
    if (!error.empty()) throw std::runtime_error("shipped levels: " + error);
    return l;
  }();
  return levels;
}

/// The first of levels 1 to 40 (counted from 1) that `fits` and is played plainly: no countdown, and no
/// race (stored levels 10-19 and 30-39 run the race with screens of its own). 0 when none fits.
template <class Fits>
int FirstPlainLevel(Fits fits) {
  const auto& levels = ShippedLevels();
  for (int n = 1; n <= 40 && n <= static_cast<int>(levels.size()); ++n) {
    const int stored = n - 1;
    const bool race = (stored >= 10 && stored <= 19) || (stored >= 30 && stored <= 39);
    if (!race && !levels[n - 1].hard && fits(levels[n - 1])) return n;
  }
  return 0;
}
