#pragma once
// The commands of ovaro-levels: generate the level files, verify them (solution and other pull orders),
// each level played in a child process of its own so the jobs share the machine's cores.
#include <functional>
#include <string>
#include <vector>

#include "scenes/game/level/LevelPlayer.h"

struct LevelReport {
  int index = 0;
  PlayResult solution;
  int orders = 0;       ///< pull orders tried (with --orders)
  int winningOrders = 0;
  std::string losses;   ///< with --orders: each losing order and why, "2,1,3: a bomb went off; ..."
};

/// Plays level `l`: its solution, and with `orders` every order of its pins (the first 120 at most).
LevelReport VerifyLevel(const LevelData& l, int index, bool orders);
/// Runs `work(i)` for i in [0, count) over `jobs` child processes; each result is one line of text.
std::vector<std::string> RunParallel(int count, int jobs, const std::function<std::string(int)>& work);

int CommandVerify(const std::vector<std::string>& args);
int CommandGenerate(const std::vector<std::string>& args);
