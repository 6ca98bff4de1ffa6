#pragma once
// LevelGenerator: builds pin levels from a column of stages over the cup. Each stage is held by a pin:
// a pocket of coloured, grey or mixed balls, a bomb pocket above a ramp pin that rolls the bomb out of
// the board, a balloon pocket above a spike, or two pockets side by side pouring into a mixing pocket.
// The stages and their sizes come from a seeded draw shaped by the level's place in the ramp.
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"

struct StageSpec {
  enum class Kind { Balls, Bomb, Balloon, Twin };
  Kind kind = Kind::Balls;
  int colored = 0, grey = 0;           ///< Balls; Twin: left pocket coloured, right grey
  int twinColored = 0, twinGrey = 0;   ///< Twin: the right pocket's balls
  bool balloonColored = true;
  int balloonBalls = 5;
  bool pullLeft = false;
};

struct LevelSpec {
  float cx = 0;       ///< column centre
  float width = 1.8f; ///< inner width of the column
  std::vector<StageSpec> stages;  ///< top first
  bool tutorial = false;
  bool hard = false;
  int time = 0;
  int minCoins = 20, maxCoins = 31;
  int background = 0;
  std::string Signature() const;
};

/// The level a spec describes, with its solution (bombs cleared first, then the pockets top-down).
LevelData BuildLevel(const LevelSpec& spec, const std::string& name);
/// A candidate spec for level `index` (0-based); `attempt` draws another one.
LevelSpec DrawSpec(int index, int attempt);
