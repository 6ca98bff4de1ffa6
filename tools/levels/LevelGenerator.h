#pragma once
// LevelGenerator: builds pin levels that fill the portrait board. Chambers stand side by side (one, two,
// or three, the middle one of three lower) over either the cup's funnel or a basin of their own, a
// pocket across the whole board whose own coloured balls take whatever falls on them until its pin
// goes. A chamber is a stack of pockets, each held by a pin and lying right on the pocket under it, so
// that what a pulled pin lets go lands on the next held pocket at once: coloured and grey balls meet
// while held, whatever the pace. Pockets hold coloured, grey or mixed balls, a balloon over a spike, a
// bomb on a tilted floor that leans on a door in the board's wall, or a bomb on a flat pin with no way
// out (its pin is a trap). The spec of a level is drawn from a seed shaped by the level's place in the
// progression (see DrawSpec); BoardModel says what each pin does, so orders can be judged without
// playing them.
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"

struct PocketSpec {
  enum class Kind { Balls, Balloon, Bomb, Trap };
  Kind kind = Kind::Balls;
  int colored = 0, grey = 0;  ///< Balls
  bool balloonColored = true;
  int balloonBalls = 4;
  bool steep = false;  ///< Bomb: the floor falls so steeply that its pin stands above the door's
};

struct ChamberSpec {
  std::vector<PocketSpec> pockets;  ///< top first
  float drop = 0;  ///< how far below the roof the stack stands
  float width = 2.8f;  ///< inside, a row of its balls wide
  float shift = 0;  ///< a lone chamber: how far right of the middle it stands
};

struct LevelSpec {
  enum class Layout { Column, Twin, Collector, Tiers };
  Layout layout = Layout::Column;
  std::vector<ChamberSpec> chambers;  ///< left to right
  bool basin = false;  ///< the chambers pour into a basin (Collector, and Tiers late on)
  int basinBalls = 10;  ///< the basin's own coloured balls, spread across it
  bool pullLeft = false;  ///< which way a lone chamber's pins and the basin's pin are pulled
  bool tutorial = false;
  bool hard = false;
  bool breather = false;
  float timeSlack = 7;  ///< hard levels: seconds on the clock beyond a slow player's pulls
  bool golden = false;
  bool puzzlePiece = false;
  int minCoins = 20, maxCoins = 31;
  int background = 0;
  std::string idea;  ///< what the level brings, for the record ("kind" in the file)
};

/// What each pin of a built level does, for judging pull orders without physics.
struct BoardModel {
  enum class Role { Floor, Door, Basin, Golden };
  struct Pin {
    Role role = Role::Floor;
    int chamber = -1, pocket = -1;
  };
  std::vector<Pin> pins;  ///< by the level's pin index
  std::vector<std::vector<PocketSpec>> chambers;
  /// How far a pocket's contents fall before they meet the pocket under it (by chamber and pocket).
  std::vector<std::vector<float>> fall;
  bool basin = false;
  int basinBalls = 0;
  int balls = 0;
};

/// The level a spec describes, with its solution (`model`, when given, says what each pin does).
LevelData BuildLevel(const LevelSpec& spec, const std::string& name, BoardModel* model = nullptr);
/// A candidate spec for level `index` (0-based); `attempt` draws another one.
LevelSpec DrawSpec(int index, int attempt);
/// The level shows the idea of its stretch of the run (the newest idea it has reached).
bool ShowsIdea(const LevelSpec& spec, int index);
/// Level `index` (0-based) is one of the short easy breathers between harder ones.
bool IsBreather(int index);
/// The ideas in the order the levels bring them: (first level, from 1; what it brings).
const std::vector<std::pair<int, std::string>>& Ideas();

/// Whether pulling the pins in `order` wins by the board's logic (pins not in the order stay in).
bool ModelWins(const BoardModel& model, const std::vector<int>& order);
/// The pins a player may pull (every pin but a golden one).
std::vector<int> PullablePins(const LevelData& level);
/// A winning order of the pins that need pulling (never a trap), spaced so that whatever a pull lets
/// fall onto a held pocket has landed before that pocket's own pin goes even at the quickest pace;
/// empty when none wins.
std::vector<int> SolveOrder(const LevelData& level, const BoardModel& model);
/// The share of `samples` random orders of every playable pin that win by the board's logic.
double ModelShare(const LevelData& level, const BoardModel& model, int samples, unsigned seed);
