/*
 * Checks how a coin pile splits a reward over its coins and pays it into the stored balance.
 * MakePile builds a switched-off pile, and Steps switches it on and records each change of balance
 * frame by frame. The amount is taken from the level or, after an ad, from the ad facade, so it
 * must be set before the pile runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "tests/game/levels/pin/PinLevelFixture.h"

namespace {

class PileTest : public PinLevelTest {
 protected:
  RewardManager_Ovaro* MakePile(int coins) {
    Engine::BuildScope scope(world.engine());
    auto* go = GameObject::Create("winCoinEffect");
    // Kept off so that nothing flies until Steps activates it.
    go->SetActive(false);
    auto* pile = go->AddComponent<RewardManager_Ovaro>();
    pile->isLevelCoin = true;
    auto* parent = GameObject::Create("PilesCoinParent", go->transform());
    for (int i = 0; i < coins; ++i) GameObject::Create("Coin", parent->transform())->transform()->localPosition = {i * 0.1f, 0, 0};
    pile->PilesCoinParent = parent;
    pile->targetCoinPos = GameObject::Create("target");
    pile->targetCoinPos->transform()->localPosition = {3, 5, 0};
    return pile;
  }
  // The balance after every frame of the run, for the steps it took.
  std::vector<int> Steps(RewardManager_Ovaro* pile, double seconds) {
    // Only changes are kept. Coins that add nothing leave no entry, and two landing in one frame
    // would merge into one.
    std::vector<int> steps;
    int last = GlobalValues_Ovaro::Coins();
    pile->gameObject()->SetActive(true);
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      world.Frames(1);
      const int now = GlobalValues_Ovaro::Coins();
      if (now != last) steps.push_back(now - last);
      last = now;
    }
    return steps;
  }
};

TEST_F(PileTest, TwentyFiveCoinsOverTenPayTwoNineTimesAndSevenLast) {
  Build(PocketLevel(1, 0));
  GlobalValues_Ovaro::SetCoins(100);
  GameLevel_Ovaro::Instance->levelCoins = 25;
  auto* pile = MakePile(10);
  // Stops just short of the end task, so the game manager is still there for the checks below.
  auto steps = Steps(pile, 2.2);
  // 25 / 10 gives 2 a coin; nine coins pay 18 and the last pays the remaining 7.
  EXPECT_EQ(steps, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 125);
  EXPECT_EQ(gm().coinTxt->text, "125");
  EXPECT_TRUE(gm().isCoinAnim);
  // The end task at 2.3 s plays the next level: the scene is loaded again.
  world.Step(0.2);
  // The fixture registers scene 0 with an empty builder, so the reload leaves no game manager,
  // while the stored coins survive.
  EXPECT_FALSE(GameManager::Instance);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 125);
}

TEST_F(PileTest, ARewardBelowTheCoinCountIsPaidByTheLastCoin) {
  Build(PocketLevel(1, 0));
  GlobalValues_Ovaro::SetCoins(0);
  GameLevel_Ovaro::Instance->levelCoins = 7;
  auto steps = Steps(MakePile(10), 2.2);
  // 7 / 10 is 0 in whole numbers, so the first nine coins change nothing.
  EXPECT_EQ(steps, (std::vector<int>{7}));
}

TEST_F(PileTest, AfterAMultiplierAdThePilePaysTheFacadesRewardOnce) {
  Build(PocketLevel(1, 0));
  GlobalValues_Ovaro::SetCoins(0);
  GameLevel_Ovaro::Instance->levelCoins = 25;
  AdManager_Ovaro::instance->coinReward = 75;
  AdManager_Ovaro::instance->isLevelShow = true;  // no reload here, so the pile can run again
  auto* pile = MakePile(10);
  pile->isRewardAdCoin = true;
  // Runs past the end task, which clears the ad flag. The second run therefore falls back to the
  // level's 25 and ends at 75 + 25.
  Steps(pile, 2.5);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 75);
  EXPECT_FALSE(pile->isRewardAdCoin);
  Steps(pile, 2.5);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), 100);
}

}  // namespace
