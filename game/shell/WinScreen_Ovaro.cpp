/*
 * Enabling the panel shows a random emoji and the coin count, then a coroutine calls setLevelCoin
 * and brings the claim button in late. Claiming turns on the coin effect, clears the ad manager's
 * level flags and, depending on a setting, calls ConfirmInter; the next level is not loaded from
 * here.
 */
#include "game/shell/WinScreen_Ovaro.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"

void WinScreen_Ovaro::OnEnable() {
  for (auto& e : emojis)
    if (e) e->SetActive(false);
  // An empty list has no element to index, so the draw is skipped.
  if (!emojis.empty()) {
    auto& shown = emojis[Random::Range(0, static_cast<int>(emojis.size()))];
    if (shown) shown->SetActive(true);
  }
  winCoinTxt->text = std::to_string(GameLevel_Ovaro::Instance->levelCoins);
  claimBtn->SetActive(false);
  StartCoroutine(showDelayClaimBtn());
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Win_Screen");
}

Task WinScreen_Ovaro::showDelayClaimBtn() {
  GameLevel_Ovaro::Instance->setLevelCoin();
  // Written again so that the label shows levelCoins as it stands after setLevelCoin.
  winCoinTxt->text = std::to_string(GameLevel_Ovaro::Instance->levelCoins);
  co_await Wait(1.5);
  claimBtn->SetActive(true);
  // Starts from zero scale so that the button bounces up from nothing, over 0.3 s.
  claimBtn->transform()->localScale = glm::vec3(0.0f);
  tween::Scale(claimBtn->transform(), 1.0f, 0.3f).SetEase(tween::Ease::OutBounce);
}

void WinScreen_Ovaro::nextGame() {
  if (GoogleAdMob_Ovaro::Instash) GoogleAdMob_Ovaro::Instash->callOffAppopen();
  AppMetEvents_Ovaro::Instance->ButtonEvent("Level_Win_Claim");
  winCoinEffect->SetActive(true);
  auto& ads = *AdManager_Ovaro::instance;
  ads.isLevelLoad = false;
  ads.isRandomSurprise = false;
  ads.isRandomSurpriseClaim = false;
  if (ads.Wingetbutton == "true") ads.ConfirmInter();
}
