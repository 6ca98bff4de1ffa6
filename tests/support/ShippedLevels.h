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
