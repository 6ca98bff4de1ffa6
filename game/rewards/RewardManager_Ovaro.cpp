#include "game/rewards/RewardManager_Ovaro.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Saturating.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/RandomIconAd_Ovaro.h"
#include "game/levels/bonus/SpecialPinManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/DailyRewardScreen_Ovaro.h"
#include "game/rewards/GiftManager_Ovaro.h"
#include "game/rewards/PileFlight.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/SoundManager.h"

void RewardManager_Ovaro::Awake() { pile_flight::Store(PilesCoinParent->transform(), InitialPos, InitialRotation); }

void RewardManager_Ovaro::OnEnable() {
  if (isLevelCoin) RewardPileOfCoin(0);
  else if (isPuzzleCoin) RewardPuzzlePileOfCoin(0);
  else if (isGiftCoin) RewardGiftPileOfCoin(0);
  else if (isSurpriseCoin) SurpriseRewardPileOfCoin(0);
  else if (isDailyRewad) DailyRewardPileOfCoin(0);
  else if (isSpecialPin) SpecialPinPileOfCoin(0);
  GameManager::Instance->isCoinAnim = true;
}

void RewardManager_Ovaro::Reset() { pile_flight::Restore(PilesCoinParent->transform(), InitialPos, InitialRotation); }

void RewardManager_Ovaro::RewardPileOfCoin(int) {
  RunPileOf([self = Ref<RewardManager_Ovaro>(this)] {
    if (self && self->isRewardAdCoin) return AdManager_Ovaro::instance->coinReward;
    return GameLevel_Ovaro::Instance->levelCoins;
  });
}

void RewardManager_Ovaro::RewardPuzzlePileOfCoin(int) {
  RunPile([](int) { return 20; }, nullptr);
}

void RewardManager_Ovaro::RewardGiftPileOfCoin(int) {
  RunPileOf([] { return GiftManager_Ovaro::Instance->coinRewards; });
}

void RewardManager_Ovaro::SurpriseRewardPileOfCoin(int) {
  RunPileOf([] { return RandomIconAd_Ovaro::Instance->coinRewards; });
}

void RewardManager_Ovaro::DailyRewardPileOfCoin(int) {
  RunPileOf([] { return DailyRewardScreen_Ovaro::Instance->currentReward; });
}

void RewardManager_Ovaro::SpecialPinPileOfCoin(int) {
  // Ten, not n: the bonus is split as if every pile had ten coins.
  RunPile(
      [self = Ref<RewardManager_Ovaro>(this)](int n) {
        if (self && self->isRewardAdCoin) return AdManager_Ovaro::instance->coinReward / n;
        return SpecialPinManager_Ovaro::Instance->rewardCoin / 10;
      },
      nullptr);
}

void RewardManager_Ovaro::RunPileOf(std::function<int()> amount) {
  RunPile([amount](int n) { return amount() / n; }, amount);
}

void RewardManager_Ovaro::RunPile(std::function<int(int n)> share, std::function<int()> total) {
  struct Run {
    int arrived = 0;
    float credited = 0;
    int owed = 0;  // what this pile promised and has not landed yet
  };
  auto run = std::make_shared<Run>();
  Reset();
  PilesCoinParent->SetActive(true);
  SoundManager::Instance->playSound(6);
  const int n = PilesCoinParent->transform()->childCount();
  // The whole pile is owed from its start, so a run that ends before the last coin lands pays the rest later.
  if (n > 0) {
    run->owed = total ? total() : SaturatingMul(share(n), n);
    GlobalValues_Ovaro::PromiseCoins(run->owed);
  }
  pile_flight::Fly(PilesCoinParent->transform(), targetCoinPos->transform()->position(), 0.8f,
                   [run, share, total, n](Ref<Transform> coin) {
                     const int coinShare = share(n);
                     run->arrived += 1;
                     int credit = coinShare;
                     run->credited += static_cast<float>(coinShare);
                     if (total) {
                       // The last coin adds what the whole-number shares left over.
                       const int reward = total();
                       if (run->arrived == n && run->credited < static_cast<float>(reward))
                         credit = SaturatingAdd(credit, reward - static_cast<int>(std::nearbyint(run->credited)));
                     }
                     const int landed = run->arrived >= n ? run->owed : std::clamp(credit, 0, run->owed);
                     run->owed -= landed;
                     GlobalValues_Ovaro::LandCoins(credit, landed);
                     if (auto& clip = SoundManager::Instance->coinCollectSound) clip->Play();
                     GameManager::Instance->coinTxt->text = std::to_string(GlobalValues_Ovaro::Coins());
                     if (coin) coin->gameObject()->SetActive(false);
                   });
  StartCoroutine(hideEffect());
}

Task RewardManager_Ovaro::hideEffect() {
  co_await Wait(2.3);
  if (isLevelCoin && !AdManager_Ovaro::instance->isLevelShow)
    SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
  if (isGiftCoin) {
    auto& gift = *GiftManager_Ovaro::Instance;
    gift.claimBtn->SetActive(false);
    gift.giftClaimBtnObj->SetActive(true);
  }
  if (isDailyRewad) {
    DailyRewardScreen_Ovaro::Instance->panel->SetActive(false);
    if (auto level = GameLevel_Ovaro::Instance; level && level->isHardLevel) level->startCorotine();
    GameManager::Instance->isPopUp = false;
  }
  if (isSpecialPin) SpecialPinManager_Ovaro::Instance->UnFreezeObjects();
  GameManager::Instance->isCoinAnim = false;
  isRewardAdCoin = false;
  gameObject()->SetActive(false);
}
