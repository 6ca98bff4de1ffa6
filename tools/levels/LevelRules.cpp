/*
 * Judges built levels from their pin geometry and from simulated plays. A pull order, a list of
 * indices into level.pins, is joined with a pace to give timed pulls, and LevelPlayer::Play then
 * tells whether they win; this is how losing paces and winning pull rules are found. Chambers are
 * not stored with a level: they are worked out again from its walls and pins, and both the chamber
 * rules and the near-duplicate test rest on that reading. Random paces and orders come from
 * explicit seeds, so a reported failure can be played again.
 */
#include "tools/levels/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

// A stream drops trailing zeros, so 0.5 reads "0.5" in pace names, where std::to_string would give
// "0.500000".
std::string Seconds(float s) {
  std::ostringstream o;
  o << s;
  return o.str();
}

//---------------------------------------------------------------------------------------------------
// The board's dividers: upright inner walls between chambers (the side walls stand at the board's edge).

struct Divider {
  float x, bottom;
};

// Pieces of wall within 0.05 of the same x become one divider whose bottom is the lowest foot
// among them. The result runs left to right.
std::vector<Divider> Dividers(const LevelData& l) {
  std::vector<Divider> out;
  for (auto& w : l.walls) {
    // The remainder folds an angle to its distance from the nearest half turn, so 0, 180 and 359.5
    // degrees all count as upright.
    const bool upright = std::abs(std::remainder(w.angle, 180.0f)) < 1.0f ? w.size.y > 1.5f && w.size.x < 0.35f
                                                                         : false;
    if (!upright || std::abs(w.pos.x) > 2.7f) continue;
    const float bottom = w.pos.y - w.size.y * 0.5f;
    auto same = std::find_if(out.begin(), out.end(), [&](auto& d) { return std::abs(d.x - w.pos.x) < 0.05f; });
    if (same == out.end()) out.push_back({w.pos.x, bottom});
    else same->bottom = std::min(same->bottom, bottom);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
  return out;
}

// A pin lying across a divider's foot: the pocket where the chambers' balls meet.
bool UnderChambers(const LevelPin& p, const std::vector<Divider>& dividers) {
  if (p.exit) return false;
  // Half the pin's width as seen from above: a pin 2 long at 60 degrees reaches 0.5 to either side
  // of its centre.
  const float reach = std::abs(std::cos(glm::radians(p.angle))) * p.length * 0.5f;
  return std::any_of(dividers.begin(), dividers.end(),
                     [&](auto& d) { return std::abs(p.pos.x - d.x) < reach && p.pos.y < d.bottom; });
}

//---------------------------------------------------------------------------------------------------
// Rule orders

using Before = std::function<bool(const LevelPin&, const LevelPin&)>;

std::vector<int> SortedBy(const LevelData& l, const Before& before) {
  auto order = PlayablePins(l);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return before(l.pins[static_cast<std::size_t>(a)], l.pins[static_cast<std::size_t>(b)]);
  });
  return order;
}

bool Higher(const LevelPin& a, const LevelPin& b) {
  if (std::abs(a.pos.y - b.pos.y) > 0.05f) return a.pos.y > b.pos.y;
  return a.pos.x < b.pos.x;
}

std::vector<int> TopmostFirst(const LevelData& l) { return SortedBy(l, Higher); }
// Swapping the arguments turns the tie-break round too, so pins at exactly the same height go
// right to left here.
std::vector<int> BottomFirst(const LevelData& l) {
  return SortedBy(l, [](auto& a, auto& b) { return Higher(b, a); });
}
std::vector<int> LeftToRight(const LevelData& l) {
  return SortedBy(l, [](auto& a, auto& b) { return std::abs(a.pos.x - b.pos.x) > 0.05f ? a.pos.x < b.pos.x : Higher(a, b); });
}
std::vector<int> RightToLeft(const LevelData& l) {
  return SortedBy(l, [](auto& a, auto& b) { return std::abs(a.pos.x - b.pos.x) > 0.05f ? a.pos.x > b.pos.x : Higher(a, b); });
}
std::vector<int> DoorsThenTopDown(const LevelData& l) {
  return SortedBy(l, [](auto& a, auto& b) { return a.exit != b.exit ? a.exit : Higher(a, b); });
}
// Doors, then each chamber from the top down, then the pocket under the chambers.
std::vector<int> ChamberByChamber(const LevelData& l, bool leftFirst) {
  const auto dividers = Dividers(l);
  // With two dividers, pins in the left, middle and right chambers rank 0, 1, 2 when the left goes
  // first and 2, 1, 0 otherwise. Doors stay ahead at -1, and 1000 lies beyond any real count of
  // dividers.
  auto rank = [&](const LevelPin& p) {
    if (p.exit) return -1;
    // Must come before the count: a pin across a divider's foot would otherwise be ranked with
    // whichever chamber its centre lies under.
    if (UnderChambers(p, dividers)) return 1000;
    const int left = static_cast<int>(std::count_if(dividers.begin(), dividers.end(), [&](auto& d) { return d.x < p.pos.x; }));
    return leftFirst ? left : static_cast<int>(dividers.size()) - left;
  };
  return SortedBy(l, [&](auto& a, auto& b) { return rank(a) != rank(b) ? rank(a) < rank(b) : Higher(a, b); });
}
std::vector<int> ChambersLeftFirst(const LevelData& l) { return ChamberByChamber(l, true); }
std::vector<int> ChambersRightFirst(const LevelData& l) { return ChamberByChamber(l, false); }

//---------------------------------------------------------------------------------------------------
// Pin matching for near-duplicates: every pin of `a` paired with its own pin of `b`, the two sticks'
// ends (either way round) within reach of each other.

struct Stick {
  glm::vec2 a, b;
};

bool Near(const Stick& s, const Stick& t) {
  auto close = [](glm::vec2 p, glm::vec2 q) { return glm::distance(p, q) < kNearPin; };
  return (close(s.a, t.a) && close(s.b, t.b)) || (close(s.a, t.b) && close(s.b, t.a));
}

// Pairs a[i] and onwards with unused sticks of `b`, undoing a choice that leaves a later stick
// without a partner. If a[0] is near both b[0] and b[1] but a[1] only near b[0], the first try
// fails, b[0] is released and a[0] takes b[1]. `used` needs one entry per stick of `b`, all false
// at the start.
bool Match(const std::vector<Stick>& a, const std::vector<Stick>& b, std::size_t i, std::vector<bool>& used) {
  if (i == a.size()) return true;
  for (std::size_t j = 0; j < b.size(); ++j) {
    if (used[j] || !Near(a[i], b[j])) continue;
    used[j] = true;
    if (Match(a, b, i + 1, used)) return true;
    used[j] = false;
  }
  return false;
}

std::vector<Stick> Sticks(const LevelData& l, bool mirrored) {
  std::vector<Stick> out;
  for (auto& p : l.pins) {
    const glm::vec2 half = glm::vec2(std::cos(glm::radians(p.angle)), std::sin(glm::radians(p.angle))) * (p.length * 0.5f);
    Stick s{p.pos - half, p.pos + half};
    // Mirrors about the board's middle, x = 0. A flat stick's left end becomes its right one,
    // which Near accepts since it tries both ways round.
    if (mirrored) s = {{-s.a.x, s.a.y}, {-s.b.x, s.b.y}};
    out.push_back(s);
  }
  return out;
}

}  // namespace

// Steady paces come first, with the first pull varying fastest. OrderPace picks an entry by
// position, so reordering this list or resizing its constants can change the pace that the fixed
// rules are played at.
std::vector<Pace> PlayerPaces(int index) {
  std::vector<Pace> out;
  for (float gap : kSteadyGaps)
    for (float first : kFirstPulls)
      out.push_back({"steady " + Seconds(gap) + " s, first pull at " + Seconds(first) + " s", first, gap, 0});
  // The gap of 0 marks these paces as drawn for PacedPulls. Level index and draw number both enter
  // the seed: index 2, second draw (d = 1) gives 2000006 + 7919 + 1 = 2007926.
  for (int d = 0; d < kRandomDraws; ++d)
    out.push_back({"random gaps 0.4-1.6 s, draw " + std::to_string(d + 1), 0, 0,
                   static_cast<unsigned>(index) * 1000003u + static_cast<unsigned>(d) * 7919u + 1u});
  return out;
}

std::vector<LevelPull> PacedPulls(const std::vector<int>& order, const Pace& pace) {
  std::mt19937 rng(pace.seed);
  // The gap range is also spelled out in the pace names made by PlayerPaces; change both together.
  std::uniform_real_distribution<float> first(0.5f, 2.5f), gap(0.4f, 1.6f);
  const bool drawn = pace.gap <= 0;
  // A steady pace with first pull 1 and gap 0.5 pulls at 1, 1.5 and 2 seconds.
  float at = drawn ? first(rng) : pace.first;
  std::vector<LevelPull> out;
  for (int pin : order) {
    out.push_back({pin, at});
    at += drawn ? gap(rng) : pace.gap;
  }
  return out;
}

PlayResult PlayAtPace(const LevelData& level, const std::vector<int>& order, const Pace& pace, bool pullTheRest) {
  PlayOptions o;
  o.pullTheRest = pullTheRest;
  // The exact replay of the solution looks for balls passing through walls; these plays ask who won.
  o.checkPassThrough = false;
  return LevelPlayer::Play(level, PacedPulls(order, pace), o);
}

Pace OrderPace() { return PlayerPaces(0)[4]; }

// Keeps only the sequence of the solution's pulls; their stored times are dropped, since a pace
// supplies new ones.
std::vector<int> StoredOrder(const LevelData& level) {
  std::vector<int> order;
  for (auto& p : level.solution) order.push_back(p.pin);
  return order;
}

std::vector<int> PlayablePins(const LevelData& level) {
  std::vector<int> pins;
  for (std::size_t i = 0; i < level.pins.size(); ++i)
    if (!level.pins[i].golden) pins.push_back(static_cast<int>(i));
  return pins;
}

// Stops at the first pace that loses and returns its name with the cause; an empty string means
// that the stored order won at every pace.
std::string FirstLosingPace(const LevelData& level, int index) {
  const auto order = StoredOrder(level);
  for (const auto& pace : PlayerPaces(index)) {
    const auto played = PlayAtPace(level, order, pace, false);
    if (!played.win) return pace.name + ": " + (played.restingOut.empty() ? played.reason : played.restingOut);
  }
  return "";
}

const std::vector<FixedRule>& FixedRules() {
  static const std::vector<FixedRule> rules = {
      {"topmost first", TopmostFirst},
      {"bottom first", BottomFirst},
      {"left to right", LeftToRight},
      {"right to left", RightToLeft},
      {"doors then top down", DoorsThenTopDown},
      {"doors then chambers left first, each top down", ChambersLeftFirst},
      {"doors then chambers right first, each top down", ChambersRightFirst},
  };
  return rules;
}

std::vector<std::string> RulesThatWin(const LevelData& level) {
  // Rules that come to the same order are played once.
  std::map<std::vector<int>, bool> played;
  std::vector<std::string> out;
  for (const auto& rule : FixedRules()) {
    const auto order = rule.order(level);
    // Without dividers both chamber rules fall back to doors then top down, so a single play
    // answers for all three.
    auto it = played.find(order);
    if (it == played.end()) it = played.emplace(order, PlayAtPace(level, order, OrderPace(), true).win).first;
    if (it->second) out.push_back(rule.name);
  }
  return out;
}

// Exactly at the limit still passes, and the small margin keeps rounding from tipping it over:
// were the limit 0.25, 10 of 40 would pass and 11 would not. With no levels the share is never too
// high.
bool RuleShareTooHigh(int won, int levels) {
  return levels > 0 && static_cast<double>(won) > kMaxRuleShare * static_cast<double>(levels) + 1e-9;
}

// Gives every order when there are no more than `count`, otherwise `count` different ones. For a
// count of 30, 4 pins give all 24 orders, while 5 pins have 120 and so 30 are drawn.
std::vector<std::vector<int>> RandomOrders(const LevelData& level, int count, unsigned seed) {
  auto pins = PlayablePins(level);
  // next_permutation stops after the last order in sorted sequence, so it reaches all of them only
  // from the sorted start.
  std::sort(pins.begin(), pins.end());
  std::uint64_t all = 1;
  // Stops multiplying once past `count`, which keeps the factorial from overflowing on levels with
  // many pins.
  for (std::size_t k = 2; k <= pins.size() && all <= static_cast<std::uint64_t>(count); ++k) all *= k;
  std::vector<std::vector<int>> out;
  if (all <= static_cast<std::uint64_t>(count)) {
    do out.push_back(pins);
    while (std::next_permutation(pins.begin(), pins.end()));
    return out;
  }
  std::mt19937 rng(seed);
  std::set<std::vector<int>> seen;
  // Repeats are thrown away, yet the loop ends because more than `count` different orders exist
  // here.
  while (static_cast<int>(out.size()) < count) {
    std::shuffle(pins.begin(), pins.end(), rng);
    if (seen.insert(pins).second) out.push_back(pins);
  }
  return out;
}

unsigned OrderSeed(int index) { return static_cast<unsigned>(index) * 7919u + 101u; }

std::string LayoutKind(const LevelData& level) {
  const auto dividers = Dividers(level);
  const bool collector = std::any_of(level.pins.begin(), level.pins.end(), [&](auto& p) { return UnderChambers(p, dividers); });
  // A chamber is a space between upright walls that holds a pin of its own (a narrow chute beside it is none).
  std::set<std::size_t> holding;
  for (auto& p : level.pins)
    if (!p.exit && !p.golden && !UnderChambers(p, dividers))
      holding.insert(static_cast<std::size_t>(std::count_if(dividers.begin(), dividers.end(), [&](auto& d) { return d.x < p.pos.x; })));
  // A level whose pins are all doors, golden or under the chambers still counts as one chamber.
  const std::size_t chambers = std::max<std::size_t>(1, holding.size());
  return std::to_string(chambers) + (chambers == 1 ? " chamber" : " chambers") + (collector ? " over a collector" : "");
}

// Equal pin counts make the one-way pairing in Match cover both levels, leaving no pin of `b`
// over. Only the pins' places, angles and lengths are compared, along with the layout's wording,
// so levels that differ just in their balls still count as near-duplicates.
bool NearDuplicate(const LevelData& a, const LevelData& b) {
  if (a.pins.size() != b.pins.size() || LayoutKind(a) != LayoutKind(b)) return false;
  const auto here = Sticks(a, false);
  for (bool mirrored : {false, true}) {
    std::vector<bool> used(b.pins.size(), false);
    if (Match(here, Sticks(b, mirrored), 0, used)) return true;
  }
  return false;
}
