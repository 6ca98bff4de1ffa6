#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "scenes/game/level/LevelCheck.h"
#include "scenes/game/level/LevelData.h"
#include "support/ShippedLevels.h"

namespace {

const std::vector<LevelData>& Shipped() { return ShippedLevels(); }

TEST(ShippedLevels, TwoHundredSixtyAndNoTwoAlike) {
  ASSERT_GE(Shipped().size(), 260u);
  std::set<std::string> seen;
  for (auto l : Shipped()) {
    l.name.clear();
    EXPECT_TRUE(seen.insert(WriteLevel(l)).second) << "a level repeats another";
  }
}

// The progression: three tutorials with their hands, then a new idea every 10 to 20 levels up to level
// 150, difficulty (pins to pull) rising from block to block of 20 levels with short easy breathers, and
// the bonus things met early and often: golden pins and puzzle pieces.
TEST(ShippedLevels, TutorialsFirstThenNewIdeasAndMorePinsAsTheyGoOn) {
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
  int lastNew = 0, firstHard = -1, firstBomb = -1, firstBalloon = -1, golden = 0, pieces = 0;
  int firstGolden = -1, firstPiece = -1;
  std::set<std::string> ideas;
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const auto& l = all[i];
    if (i >= 3) {
      EXPECT_FALSE(l.tutorial) << i;
    }
    if (ideas.insert(l.kind).second) {
      if (i < 150) {
        EXPECT_LE(i - lastNew, 20) << "level " << i + 1 << " is the first new idea since " << lastNew + 1;
      }
      lastNew = i;
    }
    if (l.hard && firstHard < 0) firstHard = i;
    if (!l.bombs.empty() && firstBomb < 0) firstBomb = i;
    if (!l.balloons.empty() && firstBalloon < 0) firstBalloon = i;
    const bool hasGolden = std::any_of(l.pins.begin(), l.pins.end(), [](auto& p) { return p.golden; });
    golden += hasGolden;
    pieces += l.puzzlePiece.has_value();
    if (hasGolden && firstGolden < 0) firstGolden = i;
    if (l.puzzlePiece && firstPiece < 0) firstPiece = i;
    for (const auto& s : l.solution) EXPECT_FALSE(l.pins[static_cast<std::size_t>(s.pin)].golden) << i;
    if (l.hard) {
      EXPECT_GT(l.time, l.solution.back().at + 4) << i;
    }
    if (!l.bombs.empty()) {
      EXPECT_FALSE(l.cup.blastTargets.empty()) << i;
    }
    EXPECT_LT(l.minCoins, l.maxCoins) << i;
  }
  EXPECT_GE(lastNew, 140);
  EXPECT_GT(firstHard, 3);
  EXPECT_GT(firstBomb, 3);
  EXPECT_GT(firstBalloon, firstBomb);
  EXPECT_GE(golden, 10);
  EXPECT_GE(pieces, 10);
  EXPECT_LT(firstGolden, 15);
  EXPECT_LT(firstPiece, 8);
  // Pins to pull per block of 20 levels: each of the first six blocks asks more than the one before.
  auto meanPulls = [&](int block) {
    double n = 0;
    for (int i = block * 20; i < block * 20 + 20; ++i) n += static_cast<double>(all[static_cast<std::size_t>(i)].solution.size());
    return n / 20;
  };
  for (int block = 1; block < 6; ++block) EXPECT_GT(meanPulls(block), meanPulls(block - 1)) << "block " << block;
}

// Every shipped level is sound as built; and the check finds what it looks for, each fault made in a
// copy of a shipped level.
TEST(ShippedLevels, EveryLevelIsSoundAndTheCheckFindsEachFault) {
  for (const auto& l : Shipped()) EXPECT_EQ(CheckLevelBuild(l), "") << l.name;
  const LevelData* withBalloon = nullptr;
  for (const auto& l : Shipped())
    if (!l.balloons.empty() && !withBalloon) withBalloon = &l;
  ASSERT_NE(withBalloon, nullptr);
  const struct {
    const char* fault;
    std::function<void(LevelData&)> make;
    const char* found;
  } cases[] = {
      {"a small cup", [](LevelData& l) { l.cup.width = 1.0f; }, "the cup holds"},
      {"the entry high in the cup's mouth",
       [](LevelData& l) {
         for (auto& z : l.zones)
           if (z.tag == "CupEntry") z.box = {{z.box.pos.x, l.cup.pos.y + l.cup.height - 0.35f}, {z.box.size.x, 0.3f}, 0};
       },
       "entry zone"},
      {"no spike", [](LevelData& l) { l.spikes.clear(); }, "no spike"},
      {"a spike two balls from a wall",
       [](LevelData& l) {
         auto& s = l.spikes.front();
         l.walls.push_back({{s.pos.x + 0.35f + 0.6f + 0.1f, s.pos.y}, {0.2f, 1.0f}, 0});
       },
       "too little room"},
      {"a side wall gone",
       [](LevelData& l) {
         auto tall = std::max_element(l.walls.begin(), l.walls.end(), [](auto& a, auto& b) { return a.size.y < b.size.y; });
         l.walls.erase(tall);
       },
       "can leave the board"},
      {"no solution", [](LevelData& l) { l.solution.clear(); }, "no solution"},
      {"two golden pins at one spot",
       [](LevelData& l) {
         for (int k = 0; k < 2; ++k) {
           l.pins.push_back({{2.35f, -4.85f}, 0.9f + 0.3f * static_cast<float>(k), 0, {4.1f, -4.85f}});
           l.pins.back().golden = true;
         }
       },
       "2 golden pins"},
  };
  for (const auto& c : cases) {
    LevelData l = *withBalloon;
    c.make(l);
    EXPECT_NE(CheckLevelBuild(l).find(c.found), std::string::npos) << c.fault << ": " << CheckLevelBuild(l);
  }
}

TEST(LevelFile, RoundTripsAndRejectsBadReferences) {
  std::string error;
  auto l = ParseLevel(WriteLevel(Shipped()[4]), error);
  ASSERT_TRUE(l) << error;
  EXPECT_EQ(WriteLevel(*l), WriteLevel(Shipped()[4]));
  EXPECT_TRUE(l->puzzlePiece.has_value());  // level 5 carries a puzzle piece
  EXPECT_FALSE(ParseLevel(R"({"pins": [], "solution": [{"pin": 0, "at": 1}]})", error));
  EXPECT_NE(error.find("missing pin"), std::string::npos);
  EXPECT_FALSE(ParseLevel("{not json", error));
}

}  // namespace
