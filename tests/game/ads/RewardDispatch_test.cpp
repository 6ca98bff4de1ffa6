/*
 * Checks what a watched rewarded ad pays in the real game scene. The facade holds one flag for
 * each kind of reward; a screen's button sets its flag and asks for the ad, and when the ad ends
 * the dispatch runs the branch of the first flag it finds set. The fixture makes the services,
 * gives both networks short ads and has StartLevel load the scene with an ad ready. Some branches
 * reload the scene, so objects of the old one must not be used after WatchTheAd.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/GiftManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "game/shell/LooseScreen_Ovaro.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/TestWorld.h"

// The reward dispatch in the game scene as shipped, paid by a rewarded ad of the simulated network.
namespace {
// Both networks load at once and show for 1 s, which leaves about half of the 2 s in WatchTheAd
// for the dispatch and a reload.
class RewardDispatchTest : public testing::Test {
 protected:
  RewardDispatchTest() {
    for (const char* network : {"google", "audience"}) {
      const std::string block = std::string("adNetwork.") + network + ".rewarded";
      Settings::Current().Set(block + ".loadSeconds", 0.0);
      Settings::Current().Set(block + ".showSeconds", 1.0);
    }
    // The ids below are written through the adapters' instances, which exist only once the
    // services are made.
    w.MakePersistentServices();
    ads = AdManager_Ovaro::instance.get();
    ads->showaAd = ads->PreLoad = "true";
    ads->Adtype = "1";
    GoogleAdMob_Ovaro::Instash->RewardedId = "google-rewarded";
    FBAdManager_Ovaro::Instash->FBRewadID = "audience-rewarded";
  }
  void StartLevel(int gameLevel) {
    // The level number is stored before the scene loads, because the scene builds its level from
    // it.
    GlobalValues_Ovaro::SetGameLevel(gameLevel);
    w.engine().LoadSceneNow(1);
    w.Frames(2);
    GoogleAdMob_Ovaro::Instash->LoadRewardedAd();
    w.Frames(2);
    // A failed ASSERT returns from this helper only; the calling test goes on without a loaded ad.
    ASSERT_TRUE(GoogleAdMob_Ovaro::Instash->RewadReady);
  }
  /// Waits out the ad and the dispatch, and the scene reload some branches ask for.
  void WatchTheAd() { w.Step(2.0); }
  /// Reports of `name` carrying `key` = `value`.
  int Reported(const std::string& name, const std::string& key, const AnalyticsValue& value) {
    int n = 0;
    for (const auto& e : w.Events(name))
      for (const auto& [k, v] : e.params) n += k == key && v == value;
    return n;
  }
  // The screen is looked up on each call, since a reload replaces it.
  LooseScreen_Ovaro& Lose() { return *FindObjectOfType<LooseScreen_Ovaro>(true); }
  // Levels count from 0. The level manager must already exist, which is why the last-level test
  // first starts level 0.
  int LastLevel() const { return LevelManager_Ovaro::Instance->totalLevels() - 1; }

  TestWorld w;
  AdManager_Ovaro* ads = nullptr;
};
}  // namespace

TEST_F(RewardDispatchTest, SkipPaysOnceAdvancesTheLevelMovesTheIconOrderAndReloads) {
  StartLevel(1);
  ads->intlist = {3, 7, 9};
  ads->iconIndex = 0;
  // By handle, not address: the reloaded scene may make its level where the old one was.
  const Ref<GameLevel_Ovaro> levelBefore = GameLevel_Ovaro::Instance;
  Lose().skipLevel();
  WatchTheAd();
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 2);
  EXPECT_EQ(ads->iconIndex, 1);
  EXPECT_TRUE(ads->isSkipLevel) << "the flag stays for the race screens";
  EXPECT_FALSE(levelBefore) << "the game scene was loaded again";
  EXPECT_TRUE(GameLevel_Ovaro::Instance);
  EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string("Skip_Level")), 1);
  EXPECT_EQ(Reported("Level_Failed", "Skip_Level", true), 1);
  EXPECT_EQ(Reported("Level_Failed", "Level_No", 2), 1);
  EXPECT_FALSE(GoogleAdMob_Ovaro::Instash->AppShow);

  // The same ad reports its reward again: one ad watched, one reward.
  ads->StartCoroutine(ads->DelayCompleteRewardedVideo());
  // The reward coroutine is run a second time by hand; another payment would take the level from 2
  // to 3 and report a second watched ad.
  w.Step(0.5);
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 2);
  EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string("Skip_Level")), 1);
}

TEST_F(RewardDispatchTest, SkipOnTheLastLevelKeepsTheLevelAndTheIconOrderAndStillReloads) {
  StartLevel(0);
  const int last = LastLevel();
  StartLevel(last);
  // Two entries leave the index room to move, so finding it still at 0 shows that the skip on the
  // last level did not advance it.
  ads->intlist = {3, 7};
  ads->iconIndex = 0;
  // By handle, not address: the reloaded scene may make its level where the old one was.
  const Ref<GameLevel_Ovaro> levelBefore = GameLevel_Ovaro::Instance;
  Lose().skipLevel();
  WatchTheAd();
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), last);
  EXPECT_EQ(ads->iconIndex, 0);
  EXPECT_FALSE(levelBefore);
  EXPECT_TRUE(GameLevel_Ovaro::Instance);
}

TEST_F(RewardDispatchTest, SkipAtTheEndOfTheIconOrderStartsANewShuffledRound) {
  for (const std::vector<int>& start : {std::vector<int>{}, std::vector<int>{4, 2}}) {
    StartLevel(2);
    ads->intlist = start;
    // The index is put on the last entry, or at 0 for an empty order, so that the skip finds no
    // next entry.
    ads->iconIndex = start.empty() ? 0 : 1;
    Lose().skipLevel();
    WatchTheAd();
    EXPECT_EQ(ads->iconIndex, 0);
    // A round of 16 is added to what was there: the empty order ends with 16 entries and {4, 2}
    // with 18, and the index goes back to 0 in both cases.
    EXPECT_EQ(ads->intlist.size(), start.size() + 16);
  }
}

TEST_F(RewardDispatchTest, AddedSecondsRestartTheHardLevelWithTwoMoreSeconds) {
  StartLevel(3);
  auto& level = *GameLevel_Ovaro::Instance;
  // The level is made hard by hand, with a total of 30 s, so the restart has to carry 30 + 2 = 32
  // in hardLevelTime. The reference to the level is not used after the ad, as the scene is
  // reloaded.
  level.isHardLevel = true;
  level.levelTotalTime = 30;
  Lose().AddMoreSeconds();
  WatchTheAd();
  EXPECT_EQ(ads->hardLevelTime, 32);
  EXPECT_FALSE(ads->isAddSeconds);
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 3) << "the same level again";
  EXPECT_EQ(Reported("Level_Failed", "Add_More_Seconds", true), 1);
  EXPECT_EQ(Reported("RewardAds_Started", "Placement", std::string("Add_Level_Seconds")), 1);
  EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string("Add_Level_Seconds")), 1);
}

TEST_F(RewardDispatchTest, NoFlagPaysNothingAndOnlyTheFirstOfTwoFlagsPays) {
  StartLevel(1);
  ads->resetBools();
  ads->Reward("rt");
  WatchTheAd();
  EXPECT_EQ(w.Events("RewardAds_Watch").size(), 0u);

  ads->resetBools();
  // The skip branch is tried before the one for added seconds. It takes level 1 to 2 and ends the
  // dispatch, so the other flag is left set.
  ads->isSkipLevel = ads->isAddSeconds = true;
  ads->Reward("rt");
  WatchTheAd();
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 2);
  EXPECT_TRUE(ads->isAddSeconds) << "the later flag's branch did not run";
  EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string("Add_Level_Seconds")), 0);
}

TEST_F(RewardDispatchTest, ABranchWhoseScreenIsMissingEndsThereWithTheErrorLogged) {
  StartLevel(1);
  struct Case {
    // A pointer to a member lets each row name its flag, which the loop sets and reads back on the
    // facade.
    bool AdManager_Ovaro::*flag;
    const char* placement;  // reported before the missing screen is reached ("" for none)
    bool clearedBeforeTheScreen;
  };
  const std::vector<Case> cases{
      {&AdManager_Ovaro::isSpecialPinMultiplier, "Pin_Coin_Multiplier", true},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case so that the count below covers only this case's error.
    w.log().Clear();
    ads->resetBools();
    ads->*c.flag = true;
    PlayerPrefs::SetInt("GmNoAd", 1);  // paid at once, without an ad
    ads->Reward("rt");
    w.Step(0.3);
    EXPECT_EQ(w.log().Count("is not in this scene"), 1) << c.placement;
    if (*c.placement) {
      EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string(c.placement)), 1);
    }
    // A branch that clears its flag before it looks for the screen leaves it false; one that fails
    // earlier would leave it true.
    EXPECT_EQ(ads->*c.flag, !c.clearedBeforeTheScreen) << c.placement;
  }
}

TEST_F(RewardDispatchTest, AGiftAdUnwrapsTheGiftAndOffersItsClaim) {
  StartLevel(1);
  GameManager::Instance->ShowGiftScreen();
  w.Frames(1);
  auto* gift = GiftManager_Ovaro::Instance.get();
  ASSERT_TRUE(gift) << "the game scene has its gift screen";
  gift->watchGiftCoin();
  WatchTheAd();
  EXPECT_FALSE(ads->isGiftCoins);
  // Once the ad is paid, the claim button takes over from the gift button, and the amount shown
  // must be the one that was drawn.
  EXPECT_TRUE(gift->claimBtn->activeSelf());
  EXPECT_FALSE(gift->giftClaimBtnObj->activeSelf());
  EXPECT_GE(gift->coinRewards, 50);
  EXPECT_EQ(gift->coinRewards % 2, 0);
  EXPECT_EQ(gift->coinTxt->text, std::to_string(gift->coinRewards));
  EXPECT_EQ(Reported("RewardAds_Watch", "Placement", std::string("Gift_Coin_Claim")), 1);
}
