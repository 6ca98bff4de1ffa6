/*
 * Plays the reward screens in the loaded game scene: coin piles, the gift screen, the daily
 * calendar and the bubble burst for added seconds. Tests press buttons by name or switch a pile
 * on, step past its flight and compare the stored balance with the owner's amount. The screens
 * share the pop-up flag, the coin animation flag and the coin holder, so the tests also check that
 * these are handed back. The daily tests depend on stored claim data written before the scene
 * loads.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/DailyRewardScreen_Ovaro.h"
#include "game/rewards/GiftManager_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/rewards/RewardSecondManager_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "platform/dailyrewards/DailyRewards.h"
#include "scenes/game/RewardScreens.h"
#include "tests/game/rewards/RewardsScene.h"

namespace {

class RewardsTest : public RewardsScene {
 protected:
  /// A pile of `coins` coins of one kind, made in the loaded scene like the shipped ones.
  RewardManager_Ovaro* Pile(int coins, bool RewardManager_Ovaro::*kind) {
    // The pointer to member picks which reward flag is set, so a single helper serves the
    // different kinds of pile.
    Engine::BuildScope scope(w.engine());
    auto* pile = BuildCoinPile("testPile", GameObject::Find("Canvas")->transform(), &gm(), {0, 0}, coins);
    pile->*kind = true;
    return pile;
  }
  /// Shows the pile and returns what it added to the balance once every coin has arrived.
  int Pays(RewardManager_Ovaro* pile) {
    const int before = GlobalValues_Ovaro::Coins();
    pile->gameObject()->SetActive(true);
    // By 2.2 s the coins have landed but the end task has not run; tests that check the clean-up
    // step a little further.
    w.Step(2.2);
    return GlobalValues_Ovaro::Coins() - before;
  }
  /// The owners that are not part of the game scene yet.
  void MakeIconAndPinScreen() {
    Engine::BuildScope scope(w.engine());
    GameObject::Create("RandomIconAd")->AddComponent<RandomIconAd_Ovaro>();
    GameObject::Create("SpecialPinManager")->AddComponent<SpecialPinManager_Ovaro>();
  }
  // Looked up on each call because the component belongs to the loaded scene and would not outlive
  // a reload.
  GiftManager_Ovaro& Gift() { return *gm().coinGiftScreen->GetComponent<GiftManager_Ovaro>(); }
};

TEST_F(RewardsTest, EachPilePaysExactlyItsAmount) {
  Load();
  MakeIconAndPinScreen();
  Click("giftBtn");  // wakes the gift screen, whose amount the gift pile reads
  w.Frames(1);
  Gift().coinRewards = 25;
  RandomIconAd_Ovaro::Instance->coinRewards = 7;
  DailyRewardScreen_Ovaro::Instance->currentReward = 150;
  SpecialPinManager_Ovaro::Instance->rewardCoin = 20;
  AdManager_Ovaro::instance->coinReward = 75;
  using R = RewardManager_Ovaro;
  // The special pin pays a tenth of its reward for each coin, whatever their number: 20 / 10 = 2,
  // so ten coins pay 20 and twelve pay 24. After an ad, 75 / 10 is 7 in whole numbers and ten
  // coins pay 70. Gift and surprise instead pay the exact amount, even when it doesn't divide by
  // the number of coins.
  struct Case { const char* what; bool R::*kind; int coins; bool adCoin; int pays; } cases[] = {
      {"gift 25 over 10 coins", &R::isGiftCoin, 10, false, 25},
      {"surprise smaller than the pile", &R::isSurpriseCoin, 10, false, 7},
      {"daily", &R::isDailyRewad, 6, false, 150},
      {"puzzle, 20 a coin", &R::isPuzzleCoin, 10, false, 200},
      {"special pin, a tenth a coin", &R::isSpecialPin, 10, false, 20},
      {"special pin with twelve coins", &R::isSpecialPin, 12, false, 24},
      {"special pin after a multiplier ad", &R::isSpecialPin, 10, true, 70},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pile = Pile(c.coins, c.kind);
    pile->isRewardAdCoin = c.adCoin;
    EXPECT_EQ(Pays(pile), c.pays);
    EXPECT_TRUE(gm().isCoinAnim);
    // Takes the run past the end task, which frees the flags and hides the pile before the next
    // case uses the same scene.
    w.Step(0.2);
    EXPECT_FALSE(gm().isCoinAnim);
    EXPECT_FALSE(pile->isRewardAdCoin);
    EXPECT_FALSE(pile->gameObject()->activeSelf());
    EXPECT_EQ(gm().coinTxt->text, std::to_string(GlobalValues_Ovaro::Coins()));
  }
}

TEST_F(RewardsTest, TheShippedPuzzlePilePaysTwentyACoin) {
  Load();
  auto* pile = gm().puzzleCoinEffect->GetComponent<RewardManager_Ovaro>();
  ASSERT_NE(pile, nullptr);
  const int paid = Pays(pile);  // the pile's coins are made when it first flies
  EXPECT_EQ(paid, 20 * pile->PilesCoinParent->transform()->childCount());
  EXPECT_EQ(pile->PilesCoinParent->transform()->childCount(), 10);
}

TEST_F(RewardsTest, GiftsAreEvenAndSmallerFromTheCoinLimitOn) {
  Load();
  Click("giftBtn");
  w.Frames(1);
  auto& gift = Gift();
  // The smaller range applies from the limit itself, not from one coin above it. Both ends of a
  // range can be drawn.
  struct Case { int coins; int low, high; } cases[] = {{0, 200, 400}, {gm().coinLimit - 1, 200, 400}, {gm().coinLimit, 50, 100}};
  for (auto& c : cases) {
    GlobalValues_Ovaro::SetCoins(c.coins);
    std::set<int> seen;
    for (int k = 0; k < 3000; ++k) {
      gift.setCoins();
      seen.insert(gift.coinRewards);
    }
    EXPECT_EQ(*seen.begin(), c.low) << c.coins;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.coins;
    for (int v : seen) EXPECT_EQ(v % 2, 0) << v;
    // Every even value must turn up: (400 - 200) / 2 + 1 = 101 values, or 26 in the small range.
    // The 3000 draws make a missing one practically impossible.
    EXPECT_EQ(static_cast<int>(seen.size()), (c.high - c.low) / 2 + 1);
  }
}

TEST_F(RewardsTest, TheGiftScreenPaysThroughItsPileAndCanBeWonAgain) {
  Load();
  Click("giftBtn");
  w.Frames(1);
  auto& gift = Gift();
  EXPECT_TRUE(gm().isPopUp);
  EXPECT_FALSE(gift.claimBtn->activeSelf());
  EXPECT_TRUE(gift.giftClaimBtnObj->activeSelf());
  EXPECT_EQ(w.Events("PopUp_Open").size(), 1u);
  // What the rewarded ad's dispatch does once the ad pays.
  auto paid = [&] {
    gift.setCoins();
    gift.claimBtn->SetActive(true);
    gift.giftClaimBtnObj->SetActive(false);
    gift.coinTxt->text = std::to_string(gift.coinRewards);
  };
  // Closed after the ad paid but before the claim: the gift is lost and the ad button is back.
  paid();
  Click("giftBackBtn");
  EXPECT_FALSE(gm().isPopUp);
  EXPECT_FALSE(gm().coinGiftScreen->activeSelf());
  EXPECT_TRUE(gm().coinHolder->activeSelf());
  Click("giftBtn");
  w.Frames(1);
  EXPECT_TRUE(gift.giftClaimBtnObj->activeSelf());
  EXPECT_FALSE(gift.claimBtn->activeSelf());

  // Draws a new amount, so the payment is compared with this gift and not with the one lost by
  // closing.
  paid();
  const int before = GlobalValues_Ovaro::Coins();
  Click("claimBtn");
  EXPECT_TRUE(gift.giftClaimBtnObj->activeSelf());
  w.Step(2.4);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), before + gift.coinRewards);
  EXPECT_FALSE(gift.claimBtn->activeSelf());
  EXPECT_TRUE(gift.giftClaimBtnObj->activeSelf());
  EXPECT_FALSE(gm().isCoinAnim);
}

TEST_F(RewardsTest, ClaimingADayPaysItThroughThatDaysPileOnce) {
  PlayerPrefs::SetInt("DailyRewardsLastDay", 2);
  // Written by hand and followed by LoadScene, because Load() would overwrite the claim time with
  // one hour ago.
  ClaimedDailyAgo(std::chrono::hours(25));
  w.LoadScene(1);
  auto& calendar = *DailyRewards::instance;
  ASSERT_EQ(calendar.availableReward(), 3);
  // The hook returns the number of the day that can be claimed, not a count of rewards; 0 means
  // none.
  EXPECT_EQ(GameLevel_Ovaro::dailyRewardsAvailable(), 3);
  EXPECT_TRUE(Shown("DailyRewardPanel"));
  EXPECT_TRUE(gm().isPopUp);
  EXPECT_FALSE(gm().coinHolder->activeSelf());
  EXPECT_EQ(w.Events("PopUp_Open").size(), 1u);

  const int before = GlobalValues_Ovaro::Coins();
  Click("claimDailyBtn");
  EXPECT_TRUE(gm().coinHolder->activeSelf());
  auto taps = w.Events("Daily_Reward_Tap");
  ASSERT_EQ(taps.size(), 1u);
  // The event carries the day first and the amount second. Both must be stored as int, since
  // std::get throws for another type.
  EXPECT_EQ(std::get<int>(taps[0].params.at(0).second), 3);
  EXPECT_EQ(std::get<int>(taps[0].params.at(1).second), 150);
  EXPECT_EQ(calendar.availableReward(), 0);
  EXPECT_EQ(calendar.timeLeft(), std::chrono::hours(24));

  // A second claim, made past the button, only logs an error: the balance still rises by 150 once
  // and no second tap is recorded.
  calendar.ClaimPrize();
  EXPECT_TRUE(w.log().Contains("Error! The player is trying to claim the same reward twice.", LogLevel::Error));
  w.Step(2.4);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), before + 150);
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  EXPECT_FALSE(gm().isPopUp);
  EXPECT_EQ(w.Events("Daily_Reward_Tap").size(), 1u);

  // The next day comes 24 hours after the claim, and after the last day the calendar starts again.
  WallClock::Advance(std::chrono::hours(24));
  EXPECT_EQ(calendar.availableReward(), 4);
  // Day 7 is the last, so the following claim wraps round to day 1.
  PlayerPrefs::SetInt("DailyRewardsLastDay", 7);
  EXPECT_EQ(calendar.availableReward(), 1);
}

TEST_F(RewardsTest, NoDayToClaimKeepsTheCalendarAwayAndItsCloseButtonFreesTheLevel) {
  Load();
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  EXPECT_FALSE(gm().isPopUp);
  EXPECT_TRUE(w.Events("PopUp_Open").empty());
  EXPECT_EQ(GameLevel_Ovaro::dailyRewardsAvailable(), 0);

  // Thirty hours are over the 24 hour wait, so this load shows the panel that the first one kept
  // away.
  ClaimedDailyAgo(std::chrono::hours(30));
  w.LoadScene(1);
  ASSERT_TRUE(Shown("DailyRewardPanel"));
  Click("closeDailyBtn");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  EXPECT_FALSE(gm().isPopUp);
  EXPECT_TRUE(gm().coinHolder->activeSelf());
  // Closing is not claiming: the pop-up is released without a tap event.
  EXPECT_TRUE(w.Events("Daily_Reward_Tap").empty());
}

TEST_F(RewardsTest, TheBubbleBurstPopsAtTheTimerAndStartsAgainWhereItEnded) {
  Load();
  auto bubbles = gm().looseScreenInstance->bubbleAnim;
  auto* burst = bubbles->GetComponent<RewardSecondManager_Ovaro>();
  // Taken before the burst starts, as the fixed point the bubbles are measured against.
  const glm::vec3 timer = burst->targetCoinPos->transform()->position();
  Transform* parent = burst->PilesCoinParent->transform();
  bubbles->SetActive(true);
  EXPECT_TRUE(gm().isPopUp);
  // The bubbles arrive one after another: at 1.45 s the first has popped while the fifth is still
  // showing. The whole burst is off by 1.55 s, the same window in which the countdown label
  // changes to the added time.
  w.Step(1.45);
  EXPECT_FALSE(parent->GetChild(0)->gameObject()->activeSelf());  // the first has popped at the timer
  EXPECT_TRUE(parent->GetChild(4)->gameObject()->activeSelf());
  EXPECT_LT(glm::distance(parent->GetChild(0)->position(), timer), 0.5f);
  w.Step(0.1);
  EXPECT_FALSE(bubbles->activeSelf());
  std::vector<glm::vec3> ends;
  for (int i = 0; i < parent->childCount(); ++i) ends.push_back(parent->GetChild(i)->position());

  // Switching it on again records the bubbles' present places as InitialPos, so the second burst
  // begins near the timer and not at the first layout. The size is asserted first because the loop
  // indexes both lists.
  bubbles->SetActive(true);
  ASSERT_EQ(burst->InitialPos.size(), ends.size());
  for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_LT(glm::distance(burst->InitialPos[i], ends[i]), 0.5f) << i;
}

}  // namespace
