#pragma once
// LevelGenerator: builds pin levels that fill the portrait board. Chambers stand side by side (one, two,
// or three in tiers) over either the cup's funnel or a collecting funnel of their own, where the balls
// of several chambers meet before a last pin lets them into the cup. A chamber is a stack of pockets,
// each held by a pin: coloured, grey or mixed balls, a balloon over a spike, or a bomb on a tilted floor
// that leans on a door in the board's wall. The spec of a level is drawn from a seed shaped by the
// level's place in the progression (see DrawSpec).
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"

struct PocketSpec {
  enum class Kind { Balls, Balloon, Bomb };
  Kind kind = Kind::Balls;
  int colored = 0, grey = 0;  ///< Balls; Balloon: grey balls under the balloon
  bool balloonColored = true;
  int balloonBalls = 4;
};

struct ChamberSpec {
  std::vector<PocketSpec> pockets;  ///< top first
  bool low = false;  ///< in tiers: the middle chamber, whose pockets sit below the side chambers'
};

struct LevelSpec {
  enum class Layout { Column, Twin, Collector, Tiers };
  Layout layout = Layout::Column;
  std::vector<ChamberSpec> chambers;  ///< left to right
  float split = 0;  ///< Twin and Collector: the divider's x
  bool pullLeft = false;  ///< which way a lone chamber's pins and the collector's pin are pulled
  bool tutorial = false;
  bool hard = false;
  float timeSlack = 7;  ///< hard levels: seconds on the clock after the last pull
  bool golden = false;
  bool puzzlePiece = false;
  int minCoins = 20, maxCoins = 31;
  int background = 0;
  std::string idea;  ///< what the level brings, for the record ("kind" in the file)
  [[nodiscard]] std::string Signature() const;
};

/// The level a spec describes, with its solution.
LevelData BuildLevel(const LevelSpec& spec, const std::string& name);
/// A candidate spec for level `index` (0-based); `attempt` draws another one.
LevelSpec DrawSpec(int index, int attempt);
/// Level `index` (0-based) is one of the short easy breathers between harder ones.
bool IsBreather(int index);
/// The ideas in the order the levels bring them: (first level, from 1; what it brings).
const std::vector<std::pair<int, std::string>>& Ideas();
