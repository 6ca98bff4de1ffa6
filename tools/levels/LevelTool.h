#pragma once
// The commands of ovaro-levels: generate the level files, verify them (solution, a player's timing,
// other pull orders), each level played in a child process of its own so the jobs share the cores.
#include <functional>
#include <string>
#include <vector>

#include "scenes/game/level/LevelPlayer.h"

/// One way a player might time the solution's pulls, and what came of it.
struct TimingPlay {
  std::string name;  ///< "every pull 0.5 s early", ...
  std::vector<LevelPull> pulls;
  PlayResult result;
};

/// The solution as a player might time it with every pull up to `slack` seconds early or late (never
/// before the pull before it, never before the start), and with the first pull up to 1 s late.
std::vector<TimingPlay> PlayerTimings(const LevelData& level, float slack, unsigned seed);
/// `count` pull orders of the solution's pins spread evenly over all of them (all when there are no
/// more than `count`), in dictionary order.
std::vector<std::vector<int>> SampleOrders(const LevelData& level, int count);

/// Plays the solution's pins in `order` at the solution's times, then, if the level is still
/// undecided, pulls the pins that are left, as a player out of moves would.
PlayResult PlayOrder(const LevelData& level, const std::vector<int>& order);
/// The play ended neither won nor lost.
bool Unended(const PlayResult& r);

struct FairnessReport {
  bool fair = true;
  std::string why;         ///< the first failing check: "every pull 0.5 s late: balls fell out"
  float worstSurvived = 0;  ///< the largest slack whose every timing won (0 when even the solution loses)
};
/// Plays the player timings at ±0.5 s (and with `ladder` larger slacks up to ±1 s, for the figure), and
/// checks the level's build: a cup with room for every ball, an entry that counts a resting ball, no
/// gap in the board's walls but the designed exits, a spike under every balloon.
FairnessReport CheckFairness(const LevelData& level, int index, bool ladder);

struct LevelReport {
  int index = 0;
  PlayResult solution;
  FairnessReport fairness;
  int orders = 0;       ///< pull orders tried
  int winningOrders = 0;
  int unended = 0;      ///< orders that ended neither won nor lost
  int jammed = 0;       ///< orders that left balls stuck out of the cup with every pin pulled
  std::string losses;   ///< with --orders: each losing order and why, "2,1,3: a bomb went off; ..."
};

/// Plays level `l`: its solution, the player timings, and `orderCount` sampled orders (a few by default,
/// to see that every order ends).
LevelReport VerifyLevel(const LevelData& l, int index, int orderCount, bool fairness, bool ladder);
/// Runs `work(i)` for i in [0, count) over `jobs` child processes; each result is one line of text.
std::vector<std::string> RunParallel(int count, int jobs, const std::function<std::string(int)>& work);

int CommandVerify(const std::vector<std::string>& args);
int CommandGenerate(const std::vector<std::string>& args);
