#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/bonus/CoinMultiplier_Ovaro.h"
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"
#include "game/levels/bonus/SpinPrize_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

TEST(MultiplierZones, EachZoneHoldsItsLeftBoundAndNotItsRight) {
  struct Case {
    float x;
    int zone;
  };
  const Case cases[] = {{-172.0f, 0}, {-123.01f, 0}, {-123.0f, 1}, {-74.5f, 2}, {-25.01f, 2}, {-25.0f, 3}, {24.49f, 3},
                        {24.5f, 4}, {74.0f, 5}, {122.99f, 5}, {123.0f, 6}, {171.99f, 6}, {172.0f, -1}, {-172.01f, -1}};
  for (auto c : cases) EXPECT_EQ(CoinMultiplier_Ovaro::ZoneAt(c.x), c.zone) << c.x;
  const int multipliers[] = {2, 3, 4, 5, 4, 3, 2};
  for (int z = 0; z < 7; ++z) EXPECT_EQ(CoinMultiplier_Ovaro::MultiplierOfZone(z), multipliers[z]);
  EXPECT_EQ(SpinPrize_Ovaro::MultiplierAt(-250.0f), 2);
  EXPECT_EQ(SpinPrize_Ovaro::MultiplierAt(0.0f), 5);
  EXPECT_EQ(SpinPrize_Ovaro::MultiplierAt(57.0f), 4);
  EXPECT_EQ(SpinPrize_Ovaro::MultiplierAt(250.0f), 0);
}

namespace {

// The game scene as shipped: the win screen's bar and the golden-pin screen with its bar.
class BonusTest : public ::testing::Test {
 protected:
  BonusTest() {
    w.MakePersistentServices();
    GlobalValues_Ovaro::SetGameLevel(6);
    w.engine().LoadSceneNow(1);
    w.Frames(1);
  }
  ~BonusTest() override { Time::timeScale = 1.0f; }
  GameManager& gm() { return *GameManager::Instance; }
  CoinMultiplier_Ovaro& winBar() { return *gm().winMultiplier; }
  TestWorld w;
};

}  // namespace

TEST_F(BonusTest, ArrowTurnsAtTheEndOnTheSameFrameAndIsClamped) {
  gm().winScreen->SetActive(true);
  w.Frames(1);
  auto& bar = winBar();
  bar.arrow->localPosition.x = bar.max_dist_arrow - 1.0f;
  bar.arrow_spin();  // far more than 1 unit in one frame
  EXPECT_FLOAT_EQ(bar.arrow->localPosition.x, bar.max_dist_arrow);
  EXPECT_EQ(bar.direction, glm::vec2(-1, 0));
  bar.arrow_spin();
  EXPECT_LT(bar.arrow->localPosition.x, bar.max_dist_arrow);
}

TEST_F(BonusTest, LevelCoinsUnderTheMiddleZoneShowFiveTimesAndTheClaimAsksForThatReward) {
  gm().winScreen->SetActive(true);
  w.Frames(1);
  auto& bar = winBar();
  GameLevel_Ovaro::Instance->levelCoins = 15;
  bar.arrow->localPosition.x = 0;
  bar.multi_number_spin();
  EXPECT_EQ(bar.coin_text->text, "75");
  EXPECT_EQ(bar.multi_text->text, "Get x5");
  EXPECT_EQ(bar.multi, 5);
  // At 172 no zone: the last values stay.
  bar.arrow->localPosition.x = 172;
  bar.multi_number_spin();
  EXPECT_EQ(bar.coin_text->text, "75");
  bar.arrow->localPosition.x = 0;
  auto& ads = *AdManager_Ovaro::instance;
  bar.button_Claim();
  EXPECT_FALSE(bar.active);
  EXPECT_EQ(ads.coinReward, 75);
  EXPECT_TRUE(ads.isLevelMultiplier);
  EXPECT_EQ(w.Events("RewardAds_Started").size(), 1u);
}

TEST_F(BonusTest, AClaimBeforeAnyZoneAsksForNothing) {
  gm().winScreen->SetActive(true);
  auto& bar = winBar();
  bar.multi = 0;
  bar.total_earning = 30;
  bar.button_Claim();
  EXPECT_EQ(AdManager_Ovaro::instance->coinReward, 0);
}

TEST_F(BonusTest, TheLevelBarSweepsWhileGameTimeStandsStillAndTheOlderBarDoesNot) {
  gm().winScreen->SetActive(true);
  auto* old = GameObject::Create("SpinPrize")->AddComponent<SpinPrize_Ovaro>();
  old->arrow = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("arrow")->transform());
  w.Frames(2);
  Time::timeScale = 0.0f;
  const float levelBar = winBar().arrow->localPosition.x, oldBar = old->arrow->localPosition.x;
  w.Frames(5);
  EXPECT_NE(winBar().arrow->localPosition.x, levelBar);
  EXPECT_EQ(old->arrow->localPosition.x, oldBar);
}

TEST_F(BonusTest, GoldenPinScreenFreezesOnlyTheBodiesThereAtItsOpeningAndResetsItsBonus) {
  GameObject* screen = gm().specialPinScreen.get();
  screen->SetActive(true);
  auto& pin = *gm().pinMultilpier;
  auto& special = *SpecialPinManager_Ovaro::Instance;
  EXPECT_TRUE(gm().isPopUp);
  EXPECT_EQ(special.pinCoinTxt->text, "+20");
  EXPECT_EQ(special.btnCoinTxt->text, "20");
  Transform* holder = BallsCreator_Ovaro::Instance->coloredballHolder.get();
  ASSERT_GT(holder->childCount(), 0);
  Rigidbody* before = holder->GetChild(0)->gameObject()->GetComponent<Rigidbody>();
  EXPECT_TRUE(before->isKinematic());
  GameObject* later = Instantiate(BallsCreator_Ovaro::Instance->ballPrefab, holder);
  EXPECT_FALSE(later->GetComponent<Rigidbody>()->isKinematic());

  // The claim pops in after half a second of real time, even with game time stopped.
  Time::timeScale = 0.0f;
  EXPECT_FALSE(special.claimBtn->activeSelf());
  w.Step(0.4);
  EXPECT_FALSE(special.claimBtn->activeSelf());
  w.Step(0.2);
  EXPECT_TRUE(special.claimBtn->activeSelf());
  Time::timeScale = 1.0f;

  // The bar's claim fixes the reward and keeps sweeping; once the reward is paid the claim button
  // carries it and the pile pays it.
  PlayerPrefs::SetInt("GmNoAd", 1);
  pin.arrow->localPosition.x = 0;
  pin.multi_number_spin();
  pin.Pin_Button_Claim();
  EXPECT_EQ(AdManager_Ovaro::instance->coinReward, 100);
  EXPECT_TRUE(pin.active);
  w.Step(0.2);
  EXPECT_EQ(special.btnCoinTxt->text, "100");
  EXPECT_FALSE(pin.rewardBtn->interactable());
  const int coins = GlobalValues_Ovaro::Coins();
  special.getCoins();
  w.Step(2.5);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FALSE(gm().isPopUp);
  EXPECT_FALSE(before->isKinematic());
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), coins + 100);

  special.rewardCoin = 100;
  screen->SetActive(true);
  EXPECT_EQ(special.rewardCoin, 20);
}
