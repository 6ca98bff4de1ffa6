#include <gtest/gtest.h>

#include <set>

#include "scenes/game/level/LevelData.h"

namespace {

const std::vector<LevelData>& Shipped() {
  static const std::vector<LevelData> levels = [] {
    std::string error;
    auto l = LoadLevelFolder(LevelFolder(), error);
    EXPECT_EQ(error, "");
    return l;
  }();
  return levels;
}

TEST(ShippedLevels, TwoHundredSixtyAndNoTwoAlike) {
  ASSERT_GE(Shipped().size(), 260u);
  std::set<std::string> seen;
  for (auto l : Shipped()) {
    l.name.clear();
    EXPECT_TRUE(seen.insert(WriteLevel(l)).second) << "a level repeats another";
  }
}

TEST(ShippedLevels, TutorialsFirstThenARampOfHardLevelsBombsAndBalloons) {
  const auto& all = Shipped();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(all[i].tutorial) << i;
    EXPECT_EQ(all[i].hands.size(), all[i].solution.size()) << i;
    for (std::size_t h = 0; h < all[i].hands.size(); ++h) {
      const auto& pin = all[i].pins[static_cast<std::size_t>(all[i].hands[h])];
      EXPECT_TRUE(pin.tutorial);
      EXPECT_LT(pin.pinID, static_cast<int>(all[i].hands.size()));
    }
  }
  int firstHard = -1, firstBomb = -1, firstBalloon = -1;
  for (int i = 3; i < static_cast<int>(all.size()); ++i) {
    const auto& l = all[i];
    EXPECT_FALSE(l.tutorial);
    if (l.hard && firstHard < 0) firstHard = i;
    if (!l.bombs.empty() && firstBomb < 0) firstBomb = i;
    if (!l.balloons.empty() && firstBalloon < 0) firstBalloon = i;
    if (l.hard) {
      EXPECT_GT(l.time, l.solution.back().at + 2) << i;
    }
    if (!l.bombs.empty()) {
      EXPECT_FALSE(l.cup.blastTargets.empty()) << i;
    }
    if (!l.balloons.empty()) {
      EXPECT_FALSE(l.spikes.empty()) << i;
    }
    EXPECT_LT(l.minCoins, l.maxCoins) << i;
  }
  EXPECT_GT(firstHard, 3);
  EXPECT_GT(firstBomb, firstHard - 10);
  EXPECT_GT(firstBalloon, firstBomb);
}

TEST(LevelFile, RoundTripsAndRejectsBadReferences) {
  std::string error;
  auto l = ParseLevel(WriteLevel(Shipped()[20]), error);
  ASSERT_TRUE(l) << error;
  EXPECT_EQ(WriteLevel(*l), WriteLevel(Shipped()[20]));
  EXPECT_FALSE(ParseLevel(R"({"pins": [], "solution": [{"pin": 0, "at": 1}]})", error));
  EXPECT_NE(error.find("missing pin"), std::string::npos);
  EXPECT_FALSE(ParseLevel("{not json", error));
}

}  // namespace
