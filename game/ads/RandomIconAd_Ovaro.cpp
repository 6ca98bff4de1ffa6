/*
 * Shows the icon picked from the facade's shuffled order and turns a tap into a request for a
 * surprise reward. WatchAds opens the request and marks it in awaitingReward_; PaySurprise closes
 * it when the reward is granted, and pupOff_Ovaro::Off closes it when the no-ad window is
 * dismissed.
 */
#include "game/ads/RandomIconAd_Ovaro.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/rewards/RewardManager_Ovaro.h"
#include "game/shell/GameManager.h"

void RandomIconAd_Ovaro::Awake() {
  if (!Instance) Instance = this;
  if (rewadPileHolder) rewadPileHolder->gameObject()->SetActive(false);
}

void RandomIconAd_Ovaro::Start() {
  try {
    if (!AdManager_Ovaro::instance) throw std::runtime_error("no ad facade");
    const auto& ads = *AdManager_Ovaro::instance;
    if (ads.iconIndex < 0 || static_cast<std::size_t>(ads.iconIndex) >= ads.intlist.size())
      throw std::out_of_range("icon position " + std::to_string(ads.iconIndex) + " is outside the icon order");
    // Limited to 0..15, then to the last picture: with 10 pictures, 13 becomes 9. With none, last
    // is -1, so n becomes -1 and the next check throws before the list is indexed.
    int n = std::clamp(ads.intlist[static_cast<std::size_t>(ads.iconIndex)], 0, 15);
    const int last = static_cast<int>(iconSprites.size()) - 1;
    if (n > last) n = last;
    if (n < 0) throw std::out_of_range("no icon pictures");
    if (icon) icon->sprite = iconSprites[static_cast<std::size_t>(n)];
    transform()->localScale = glm::vec3(kPulseSmallest);
    tween::Scale(transform(), kPulseLargest, 0.5f).SetLoops(-1, tween::LoopType::Yoyo);
  } catch (const std::exception& e) {
    Log::Error(std::string("RandomIconAd Exception ") + e.what());
  }
}

void RandomIconAd_Ovaro::WatchAds() {
  PlayerPrefs::SetInt("RandomClickCount", PlayerPrefs::GetInt("RandomClickCount", 0) + 1);
  auto& ads = *AdManager_Ovaro::instance;
  ads.resetBools();
  ads.isSurpriseCoins = true;
  GameManager::Instance->isPopUp = true;
  // Set before Reward, like the pending flag, so the request's state is complete by the time an ad
  // or the pop-up answers it.
  awaitingReward_ = true;
  ads.Reward("rt");
}

void RandomIconAd_Ovaro::setCoins() {
  // With bounds 10 and 20 the draw gives 10 to 19, and 19 is raised to 20, so the upper bound can
  // still be paid. Equal bounds skip the draw.
  int a = minCoin == maxCoin ? minCoin : Random::Range(minCoin, maxCoin);
  if (a % 2 != 0) a += 1;
  coinRewards = a;
}

void RandomIconAd_Ovaro::PaySurprise() {
  awaitingReward_ = false;
  setCoins();
  if (!rewadPileHolder) throw std::runtime_error("the surprise icon has no pile of coins");
  rewadPileHolder->gameObject()->SetActive(true);
  gameObject()->SetActive(false);
}

void RandomIconAd_Ovaro::RequestEndedWithoutAd() {
  // Without this the level would stay frozen under a pop-up that is gone.
  if (!awaitingReward_) return;
  awaitingReward_ = false;
  if (GameManager::Instance) GameManager::Instance->isPopUp = false;
}

void pupOff_Ovaro::Off() {
  gameObject()->SetActive(false);
  if (RandomIconAd_Ovaro::Instance) RandomIconAd_Ovaro::Instance->RequestEndedWithoutAd();
}
