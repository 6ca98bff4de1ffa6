#pragma once
// LevelRules: what the level check asks of a level, as plain functions the generator asks too before it
// keeps a candidate. A level is won by its stored order at every pace a person plays at; from level 41
// on no fixed rule of thumb wins more than a third of the levels; few of its orders, drawn at random,
// win; and no board nearly repeats another's.
#include <string>
#include <vector>

#include "scenes/game/level/LevelData.h"
#include "scenes/game/level/LevelPlayer.h"

//---------------------------------------------------------------------------------------------------
// Paces

/// How a person times a pull order: steady gaps after a first pull, or gaps drawn at random.
struct Pace {
  std::string name;   ///< "steady 0.4 s, first pull at 0.5 s", "random gaps 0.4-1.6 s, draw 2"
  float first = 0.5f;  ///< seconds from the level's start to the first pull (drawn for random gaps)
  float gap = 0;      ///< seconds between pulls; 0: drawn for each pull from 0.4-1.6 s
  unsigned seed = 0;  ///< random gaps: the draw
};

/// Steady gaps between pulls a person takes, quickest to slowest (seconds), each tried with the first
/// pull at 0.5 s and at 2.5 s.
inline constexpr float kSteadyGaps[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.5f};
inline constexpr float kFirstPulls[] = {0.5f, 2.5f};
/// Random-gap plays per level: gaps of 0.4-1.6 s, the first pull at 0.5-2.5 s.
inline constexpr int kRandomDraws = 4;

/// Every pace the stored order must win at, for level `index` (0-based; it seeds the random draws).
std::vector<Pace> PlayerPaces(int index);
/// The pulls of `order` (pin indices) at `pace`.
std::vector<LevelPull> PacedPulls(const std::vector<int>& order, const Pace& pace);
/// Plays `order` at `pace` in the level's own scene. With `pullTheRest`, pins left out of the order are
/// pulled once the level stays undecided, as a player out of moves would; the stored order is played
/// without (a pin the solution leaves alone, over a bomb, stays in).
PlayResult PlayAtPace(const LevelData& level, const std::vector<int>& order, const Pace& pace, bool pullTheRest);
/// The pace other orders are played at: a person's middle pace, steady 1.2 s from a first pull at 0.5 s
/// (one of PlayerPaces). A level that is right does not care.
Pace OrderPace();

/// The stored order (the solution's pins in turn).
std::vector<int> StoredOrder(const LevelData& level);
/// Every pin a player may pull, in index order: all but the golden one, those the solution leaves alone
/// too. Fixed rules and random orders pull these.
std::vector<int> PlayablePins(const LevelData& level);
/// Plays the stored order at every pace of PlayerPaces; empty when it wins at all of them, else the first
/// pace that loses and why: "steady 0.4 s, first pull at 0.5 s: a grey ball reached the cup".
std::string FirstLosingPace(const LevelData& level, int index);

//---------------------------------------------------------------------------------------------------
// Fixed rules

/// A rule of thumb a player may follow without reading the board.
struct FixedRule {
  std::string name;  ///< "topmost first"
  std::vector<int> (*order)(const LevelData& level);  ///< the order the rule pulls PlayablePins in
};
/// The rules every level from 41 on is checked against, each a sort of PlayablePins by a pin's centre
/// (`pos`); "higher" is pos.y greater by more than 0.05, level pins left (smaller x) first:
/// - "topmost first": higher first;  "bottom first": the reverse of topmost first;
/// - "left to right": x smaller by more than 0.05 first, else higher first; "right to left" the same
///   with x greater first;
/// - "doors then top down": exit pins first, each group higher first;
/// - "doors then chambers left first, each top down" (and "right first"): exit pins, then the chambers
///   between the dividers (upright inner walls) one by one, higher first in each, then pins that lie
///   across a divider's foot (a collecting pocket), the way a generator that stacks chambers builds
///   its solutions.
const std::vector<FixedRule>& FixedRules();
/// The names of the rules that win `level`, each played at OrderPace.
std::vector<std::string> RulesThatWin(const LevelData& level);

/// From this level (1-based) to the last, no rule may win more than kMaxRuleShare of the levels.
inline constexpr int kRulesFrom = 41;
inline constexpr int kRulesTo = 260;
inline constexpr double kMaxRuleShare = 1.0 / 3.0;
/// True when a rule that wins `won` of `levels` levels wins more than kMaxRuleShare of them.
bool RuleShareTooHigh(int won, int levels);

//---------------------------------------------------------------------------------------------------
// Orders drawn at random

/// Orders of the stored order's pins played for the winning share, per level.
inline constexpr int kSampledOrders = 100;
/// `count` different orders of PlayablePins drawn at random from `seed`; every order when there are no
/// more than `count`.
std::vector<std::vector<int>> RandomOrders(const LevelData& level, int count, unsigned seed);
/// The seed of level `index`'s random orders.
unsigned OrderSeed(int index);

//---------------------------------------------------------------------------------------------------
// Boards alike

/// Pins whose ends lie closer than this (world units) count as the same pin.
inline constexpr float kNearPin = 0.2f;
/// The layout's kind as the file shows it: chambers side by side (spaces between upright walls that hold
/// pins), and whether they pour into a collecting pocket ("2 chambers over a collector").
std::string LayoutKind(const LevelData& level);
/// Two boards alike: the same layout kind and pin count, and every pin of one within kNearPin of its own
/// pin of the other (both ends of the stick), as they stand or mirrored left to right.
bool NearDuplicate(const LevelData& a, const LevelData& b);
