#pragma once
// The commands of ovaro-levels: generate the level files, verify them (the solution, the stored order
// at a person's paces, the fixed rules, orders drawn at random, boards alike). The plays run in child
// processes that take their work from one shared queue, so the jobs share the cores to the end.
#include <functional>
#include <string>
#include <vector>

#include "scenes/game/level/LevelPlayer.h"

/// Plays `order` (pin indices) at the pace other orders are played at, pulling the pins it leaves out
/// once the level stays undecided.
PlayResult PlayOrder(const LevelData& level, const std::vector<int>& order);
/// The play ended neither won nor lost.
bool Unended(const PlayResult& r);

/// The value after `name` in a command's arguments, or `fallback` when it is not given.
std::string Option(const std::vector<std::string>& args, const std::string& name, const std::string& fallback);
/// Whether `name` is among a command's arguments.
bool Flag(const std::vector<std::string>& args, const std::string& name);
/// The jobs a command runs on: `--jobs N`, else $OVARO_JOBS, else one per core.
int JobCount(const std::vector<std::string>& args);
/// Runs `work(i)` for i in [0, count) over `jobs` child processes, each taking the next i from a queue
/// they share as soon as it is done with the last; each result is one line of text, returned by i.
std::vector<std::string> RunParallel(int count, int jobs, const std::function<std::string(int)>& work);

int CommandVerify(const std::vector<std::string>& args);
int CommandGenerate(const std::vector<std::string>& args);
