#pragma once
// LevelCheck: what a sound level is made of, checked from its file without playing it. The level tool
// refuses a generated level that fails it, and the test suite runs it on every shipped level.
#include <string>

#include "scenes/game/level/LevelData.h"

/// Empty when `level` is sound; else the first thing wrong with it: no solution; a level reaching past
/// the board the camera frames; a cup without room to
/// spare for every ball; a cup entry that does not count a ball resting in the cup; a balloon with no
/// spike under it; a gap in the board's walls a ball could leave by (doors closed by an exit pin are
/// designed and count as closed; every other pin counts as pulled).
std::string CheckLevelBuild(const LevelData& level);
