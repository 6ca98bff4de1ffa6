/*
 * Runs the coin gift popup: it shows the offer, starts the rewarded ad, draws the amount and pays
 * it out. OnEnable resets the buttons at each opening, so the popup can be used again.
 */
#include "game/rewards/GiftManager_Ovaro.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"

void GiftManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void GiftManager_Ovaro::OnEnable() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Coin_Gift");
  claimBtn->SetActive(false);
  giftClaimBtnObj->SetActive(true);
  // The picture, its title, its subtitle and the ad button pop in one after another.
  float delay = 0.0f;
  // The starts are 0.2 s apart and each pop lasts 0.3 s, so neighbours overlap by 0.1 s and the
  // last one ends at 0.9 s.
  for (auto* part : {&giftObj, &giftTitleObj, &giftSubTitleObj, &giftClaimBtnObj}) {
    Transform* t = (*part)->transform();
    t->localScale = glm::vec3(0.0f);
    tween::Scale(t, 1.0f, 0.3f).SetDelay(delay).SetEase(tween::Ease::OutBack);
    delay += 0.2f;
  }
}

void GiftManager_Ovaro::watchGiftCoin() {
  auto& ads = *AdManager_Ovaro::instance;
  ads.resetBools();
  // Raised after resetBools, so that the reset cannot clear it before the ad starts.
  ads.isGiftCoins = true;
  AppMetEvents_Ovaro::Instance->VideoAdsStarted("Gift_Coin_AdWatch");
  ads.Reward("rt");
}

void GiftManager_Ovaro::setCoins() {
  const int r = GlobalValues_Ovaro::Coins() < GameManager::Instance->coinLimit ? Random::Range(200, 400)
                                                                              : Random::Range(50, 100);
  // Rounds an odd amount up to an even one: 251 becomes 252, while 250 stays.
  coinRewards = r % 2 == 1 ? r + 1 : r;
}

void GiftManager_Ovaro::claimCoins() {
  GameManager::Instance->coinHolder->SetActive(true);
  claimBtn->SetActive(false);
  giftClaimBtnObj->SetActive(true);
  giftCoinFx->SetActive(true);
  AppMetEvents_Ovaro::Instance->ButtonEvent("Gift_Coin_Claim");
}

void GiftManager_Ovaro::backGiftScreen() {
  AppMetEvents_Ovaro::Instance->ButtonEvent("Back_Gift");
  auto& gm = *GameManager::Instance;
  // Lets pins be pulled again and a hard level's countdown go on.
  gm.isPopUp = false;
  gm.coinHolder->SetActive(true);
  gm.coinGiftScreen->SetActive(false);
}

void GiftManager_Ovaro::coinDemo() { giftCoinFx->SetActive(true); }
