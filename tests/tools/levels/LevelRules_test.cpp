#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelTool.h"

namespace {

// Two chambers over a collector: the left one with two pins, the right one with two and a door in its
// wall, the collector's pin under the divider's foot.
LevelData TwoChambers() {
  LevelData l;
  l.walls.push_back({{-3.0f, 2.0f}, {0.2f, 7.4f}, 0});
  l.walls.push_back({{3.0f, 2.0f}, {0.2f, 7.4f}, 0});
  l.walls.push_back({{0.0f, 3.0f}, {0.2f, 5.4f}, 0});
  l.pins.push_back({{-1.5f, 4.0f}, 2.8f, 0, {-5.0f, 4.0f}});
  l.pins.push_back({{-1.5f, 2.0f}, 2.8f, 0, {-5.0f, 2.0f}});
  l.pins.push_back({{1.5f, 4.5f}, 2.8f, 0, {5.0f, 4.5f}});
  l.pins.push_back({{1.5f, 1.0f}, 2.8f, 0, {5.0f, 1.0f}});
  l.pins.push_back({{3.0f, 3.0f}, 0.9f, 90, {3.0f, 4.7f}});
  l.pins.back().exit = true;
  l.pins.push_back({{0.0f, -1.1f}, 1.8f, 0, {2.7f, -1.1f}});
  for (int pin : {4, 0, 1, 2, 3, 5}) l.solution.push_back({pin, 0.5f});
  return l;
}

LevelData Mirrored(LevelData l) {
  for (auto& w : l.walls) w.pos.x = -w.pos.x;
  for (auto& p : l.pins) p.pos.x = -p.pos.x, p.end.x = -p.end.x;
  return l;
}

// Each rule's order on one board: the door counts as a door, the divider parts the chambers, the
// collector's pin lies under them both.
TEST(LevelRules, EachFixedRulePullsThePinsInItsOwnOrder) {
  const LevelData l = TwoChambers();
  EXPECT_EQ(LayoutKind(l), "2 chambers over a collector");
  const std::map<std::string, std::vector<int>> expected = {
      {"topmost first", {2, 0, 4, 1, 3, 5}},
      {"bottom first", {5, 3, 1, 4, 0, 2}},
      {"left to right", {0, 1, 5, 2, 3, 4}},
      {"right to left", {4, 2, 3, 5, 0, 1}},
      {"doors then top down", {4, 2, 0, 1, 3, 5}},
      {"doors then chambers left first, each top down", {4, 0, 1, 2, 3, 5}},
      {"doors then chambers right first, each top down", {4, 2, 3, 0, 1, 5}},
  };
  ASSERT_EQ(FixedRules().size(), expected.size());
  for (const auto& rule : FixedRules()) {
    SCOPED_TRACE(rule.name);
    ASSERT_TRUE(expected.count(rule.name));
    EXPECT_EQ(rule.order(l), expected.at(rule.name));
  }
  // More than a third of the levels is too many: 73 of 220 is a third, 74 is not.
  EXPECT_FALSE(RuleShareTooHigh(73, 220));
  EXPECT_TRUE(RuleShareTooHigh(74, 220));
  EXPECT_FALSE(RuleShareTooHigh(0, 0));
}

TEST(LevelRules, BoardsAlikeAreFoundAsTheyStandAndMirrored) {
  const LevelData a = TwoChambers();
  auto moved = [&](float by) {
    LevelData b = a;
    b.pins[3].pos.y += by;
    return b;
  };
  LevelData fewer = a;
  fewer.pins.pop_back();
  LevelData oneChamber = a;
  oneChamber.walls.pop_back();
  LevelData swapped = a;  // the same places listed in another order
  std::swap(swapped.pins[0], swapped.pins[2]);
  const struct {
    const char* what;
    LevelData b;
    bool alike;
  } cases[] = {
      {"the same board", a, true},
      {"mirrored", Mirrored(a), true},
      {"pins listed in another order", swapped, true},
      {"a pin 0.15 away", moved(0.15f), true},
      {"a pin 0.3 away", moved(0.3f), false},
      {"mirrored, a pin 0.3 away", Mirrored(moved(0.3f)), false},
      {"a pin fewer", fewer, false},
      {"another layout", oneChamber, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NearDuplicate(a, c.b), c.alike);
    EXPECT_EQ(NearDuplicate(c.b, a), c.alike);
  }
}

// Orders drawn at random, not ranks spread through dictionary order (where every order ends with its
// last pins rising, the favourable way): the draw is the seed's, each order is the stored order's pins,
// none twice; a level with few orders has them all.
TEST(LevelRules, RandomOrdersAreDrawnFromTheSeedAndShuffleToTheEnd) {
  const LevelData l = TwoChambers();
  const auto orders = RandomOrders(l, kSampledOrders, OrderSeed(40));
  ASSERT_EQ(orders.size(), static_cast<std::size_t>(kSampledOrders));
  EXPECT_EQ(orders, RandomOrders(l, kSampledOrders, OrderSeed(40)));
  EXPECT_NE(orders, RandomOrders(l, kSampledOrders, OrderSeed(41)));
  EXPECT_EQ(std::set<std::vector<int>>(orders.begin(), orders.end()).size(), orders.size());
  const auto pins = PlayablePins(l);
  int rising = 0;
  for (auto o : orders) {
    rising += std::is_sorted(o.end() - 3, o.end());
    std::sort(o.begin(), o.end());
    EXPECT_EQ(o, pins);
  }
  EXPECT_LT(rising, kSampledOrders / 3) << "a random draw ends rising about one time in six";
  LevelData three = l;
  three.pins.resize(4);
  three.pins[3].golden = true;  // never pulled by a rule or an order
  EXPECT_EQ(RandomOrders(three, kSampledOrders, 1).size(), 6u);
}

// A person's paces: every steady gap from quick to slow with an early and a late first pull, and
// random gaps within a person's range.
TEST(LevelRules, PacesCoverQuickAndSlowAndRandomGaps) {
  const auto paces = PlayerPaces(12);
  const std::vector<int> order = {3, 1, 0, 2, 5, 4};
  std::set<std::pair<float, float>> steady;
  int drawn = 0;
  for (const auto& pace : paces) {
    SCOPED_TRACE(pace.name);
    const auto pulls = PacedPulls(order, pace);
    ASSERT_EQ(pulls.size(), order.size());
    for (std::size_t k = 0; k < pulls.size(); ++k) EXPECT_EQ(pulls[k].pin, order[k]);
    EXPECT_GE(pulls[0].at, 0.5f);
    EXPECT_LE(pulls[0].at, 2.5f);
    for (std::size_t k = 1; k < pulls.size(); ++k) {
      EXPECT_GE(pulls[k].at - pulls[k - 1].at, 0.4f - 1e-4f);
      EXPECT_LE(pulls[k].at - pulls[k - 1].at, 2.5f + 1e-4f);
      EXPECT_LE(pulls[k].at - pulls[k - 1].at, pace.gap > 0 ? pace.gap + 1e-4f : 1.6f + 1e-4f);
    }
    if (pace.gap > 0) steady.insert({pace.gap, pace.first});
    drawn += pace.gap <= 0;
  }
  for (float gap : {0.4f, 2.5f})
    for (float first : {0.5f, 2.5f}) {
      EXPECT_TRUE(steady.count({gap, first})) << gap << " s after " << first << " s";
    }
  EXPECT_EQ(drawn, kRandomDraws);
  EXPECT_NE(PacedPulls(order, paces.back())[3].at, PacedPulls(order, PlayerPaces(13).back())[3].at);
}

// The jobs take the next piece of work when they are free: a slow first piece keeps one job busy while
// the other does all the rest (dealt out by turns, the slow job would get every other piece).
TEST(LevelTool, JobsTakeWorkFromASharedQueue) {
  const auto lines = RunParallel(8, 2, [](int i) {
    if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(800));
    return std::to_string(::getpid());
  });
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[0]), 1) << "the slow job took more than the slow piece";
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 2u);
}

}  // namespace
