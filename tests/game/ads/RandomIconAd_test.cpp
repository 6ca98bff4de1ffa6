/*
 * Checks the surprise icon from its picture to its payment. The first tests build an icon alone
 * beside the ad facade, whose order list and index decide the picture, and look at clamping,
 * logged errors and coin amounts. The later ones load the real scenes, where a tap sets the
 * facade's surprise flag and holds the level until the no-ad window closes or the reward is
 * dispatched. The payment hides the icon and reaches the balance only after the coin pile has
 * flown.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

namespace {

// Each picture is an object of its own, so a test can tell by pointer which one the icon shows.
std::vector<std::shared_ptr<Sprite>> Pictures(int n) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0; i < n; ++i) out.push_back(Sprite::Create("p" + std::to_string(i), Texture::Create(2, 2)));
  return out;
}

/// An icon alone with the facade, its picture order set to `order`.
RandomIconAd_Ovaro* Icon(TestWorld& w, std::vector<int> order, int pictures) {
  // The services are made first because the facade's instance is used on the next line. The order
  // is in place before the icon exists, as the icon has picked its picture by the end of the first
  // frame.
  w.MakePersistentServices();
  AdManager_Ovaro::instance->intlist = std::move(order);
  AdManager_Ovaro::instance->iconIndex = 0;
  Engine::BuildScope scope(w.engine());
  auto* go = GameObject::Create("RandomIconAd");
  auto* icon = go->AddComponent<RandomIconAd_Ovaro>();
  icon->icon = go->AddComponent<Image>();
  icon->iconSprites = Pictures(pictures);
  return icon;
}

}  // namespace

TEST(RandomIconAd, PictureIsTheOrdersEntryClampedToThePictures) {
  // The entry is held between 0 and the number of pictures less one: 20 with 10 pictures shows 9,
  // -3 shows 0, and 15 with 16 pictures is the last one and stays as it is.
  struct Case { int entry, pictures, shown; } cases[] = {{20, 10, 9}, {-3, 10, 0}, {7, 5, 4}, {3, 16, 3}, {15, 16, 15}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TestWorld w;
    auto* icon = Icon(w, {c.entry}, c.pictures);
    w.Frames(1);
    EXPECT_EQ(icon->icon->sprite, icon->iconSprites[static_cast<std::size_t>(c.shown)]);
    // It pulses between 0.7 and 1.15.
    w.Step(0.25);
    EXPECT_GT(icon->transform()->localScale.x, 0.7f);
    EXPECT_LT(icon->transform()->localScale.x, 1.15f);
  }
}

TEST(RandomIconAd, AMissingOrderEntryOrNoPicturesIsLoggedAndLeavesTheIconStill) {
  // The first case has no entry at index 0 of the order, the second has an entry but nothing to
  // show. Both end before a sprite is set and before the pulse begins, so the scale stays 1.
  struct Case { std::vector<int> order; int pictures; } cases[] = {{{}, 4}, {{2}, 0}};
  for (auto& c : cases) {
    TestWorld w;
    auto* icon = Icon(w, c.order, c.pictures);
    w.Step(0.3);
    EXPECT_TRUE(w.log().Contains("RandomIconAd Exception ", LogLevel::Error));
    EXPECT_EQ(icon->icon->sprite, nullptr);
    EXPECT_EQ(icon->transform()->localScale, glm::vec3(1.0f));
  }
}

TEST(RandomIconAd, AmountsAreEvenAndCanReachTheUpperBound) {
  TestWorld w;
  auto* icon = Icon(w, {0}, 1);
  EXPECT_EQ(icon->GetCoins(), 50);
  icon->minCoin = 50;
  icon->maxCoin = 100;
  // There are 26 even amounts from 50 to 100, and 2000 draws make it very unlikely that one is
  // missed. Comparing whole sets also catches an odd amount or one out of range.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    icon->setCoins();
    seen.insert(icon->coinRewards);
  }
  std::set<int> evens;
  for (int a = 50; a <= 100; a += 2) evens.insert(a);
  EXPECT_EQ(seen, evens);
  // With both bounds at 61 the draw can only be 61, and it is raised to the next even number. An
  // odd maxCoin can therefore be passed by one.
  icon->minCoin = icon->maxCoin = 61;
  icon->setCoins();
  EXPECT_EQ(icon->coinRewards, 62);
}

TEST(RandomIconAd, EveryTapCountsAndAskForTheRewardedAdWithTheLevelHeld) {
  TestWorld w;
  w.LoadScene(0);  // the facade's no-ad window comes with the loading scene
  w.LoadScene(1);
  auto& ui = w.engine().GetSystem<UiSystem>();
  // A new player's daily reward lies over the level first; the icon takes taps once it is put off.
  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("closeDailyBtn")));
  // Without a backend there is no ad: the no-ad window opens, and closing it hands the level back.
  for (int tap = 1; tap <= 2; ++tap) {
    ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("RandomIconAd")));
    // The second round shows that the count goes on rising and that closing the window leaves the
    // icon ready for another tap.
    EXPECT_EQ(PlayerPrefs::GetInt("RandomClickCount", 0), tap);
    EXPECT_TRUE(AdManager_Ovaro::instance->isSurpriseCoins);
    EXPECT_TRUE(GameManager::Instance->isPopUp);
    w.Frames(1);
    ASSERT_TRUE(AdManager_Ovaro::instance->PopupShow->activeSelf());
    ASSERT_TRUE(UiSystem::Click(ui.FindButtonByLabel("Close")));
    EXPECT_FALSE(AdManager_Ovaro::instance->PopupShow->activeSelf());
    EXPECT_FALSE(GameManager::Instance->isPopUp);
  }
}

TEST(RandomIconAd, APaidSurpriseFliesItsCoinsToTheBalanceOncePerLevel) {
  TestWorld w;
  w.MakePersistentServices();
  w.LoadScene(1);
  // This reference holds only until the scene is loaded again; after that the new icon has to be
  // fetched through Instance.
  auto& icon = *RandomIconAd_Ovaro::Instance;
  ASSERT_TRUE(icon.rewadPileHolder);
  EXPECT_FALSE(icon.rewadPileHolder->gameObject()->activeSelf());
  const int before = GlobalValues_Ovaro::Coins();
  // Called directly, without an ad. The icon and the pile swap at once, but the coins arrive
  // later, so the balance is read after 2.5 s.
  icon.PaySurprise();
  EXPECT_FALSE(icon.gameObject()->activeSelf());
  EXPECT_TRUE(icon.rewadPileHolder->gameObject()->activeSelf());
  EXPECT_GE(icon.coinRewards, 50);
  EXPECT_LE(icon.coinRewards, 100);
  EXPECT_EQ(icon.coinRewards % 2, 0);
  w.Step(2.5);
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), before + icon.coinRewards);
  EXPECT_FALSE(icon.rewadPileHolder->gameObject()->activeSelf());
  // The next level brings the icon back.
  w.LoadScene(1);
  EXPECT_TRUE(RandomIconAd_Ovaro::Instance->gameObject()->activeSelf());
}

TEST(RandomIconAd, TheRewardedAdsRewardPaysTheSurpriseThroughThePile) {
  TestWorld w;
  w.LoadScene(0);
  w.LoadScene(1);
  PlayerPrefs::SetInt("GmNoAd", 1);  // rewarded requests pay at once, without an ad
  const int before = GlobalValues_Ovaro::Coins();
  auto& ui = w.engine().GetSystem<UiSystem>();
  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("closeDailyBtn")));
  ASSERT_TRUE(UiSystem::Click(ui.FindButtonByName("RandomIconAd")));
  w.Step(0.2);
  auto& ads = *AdManager_Ovaro::instance;
  EXPECT_TRUE(ads.isRandomSurpriseClaim);
  EXPECT_FALSE(ads.isSurpriseCoins);
  EXPECT_FALSE(GameManager::Instance->isPopUp);
  EXPECT_FALSE(RandomIconAd_Ovaro::Instance->gameObject()->activeSelf());
  ASSERT_EQ(w.Events("RewardAds_Watch").size(), 1u);
  w.Step(2.5);
  // The icon is only hidden at this point, so its amount can still be read.
  EXPECT_EQ(GlobalValues_Ovaro::Coins(), before + RandomIconAd_Ovaro::Instance->coinRewards);

  // With the icon gone the branch ends at it, logged; the claim is marked and the level let go.
  ads.isRandomSurpriseClaim = false;
  Destroy(RandomIconAd_Ovaro::Instance->gameObject());
  w.Frames(1);
  // All flags are cleared first so that the surprise flag alone decides which branch Reward takes.
  ads.resetBools();
  ads.isSurpriseCoins = true;
  GameManager::Instance->isPopUp = true;
  ads.Reward("rt");
  w.Step(0.2);
  EXPECT_TRUE(ads.isRandomSurpriseClaim);
  EXPECT_FALSE(GameManager::Instance->isPopUp);
  // The flag is cleared and the watch reported only after the icon has been reached, so here the
  // flag stays set and the count of events stays at the one from the first part.
  EXPECT_TRUE(ads.isSurpriseCoins);
  EXPECT_EQ(w.Events("RewardAds_Watch").size(), 1u);
}
