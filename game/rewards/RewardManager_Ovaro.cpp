#include "game/rewards/RewardManager_Ovaro.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/SoundManager.h"

void RewardManager_Ovaro::Awake() {
  Transform* parent = PilesCoinParent->transform();
  const int n = parent->childCount();
  InitialPos.resize(n);
  InitialRotation.resize(n);
  for (int i = 0; i < n; ++i) {
    InitialPos[i] = parent->GetChild(i)->position();
    InitialRotation[i] = parent->GetChild(i)->rotation();
  }
}

void RewardManager_Ovaro::OnEnable() {
  if (isLevelCoin) RewardPileOfCoin(0);
  GameManager::Instance->isCoinAnim = true;
}

void RewardManager_Ovaro::Reset() {
  Transform* parent = PilesCoinParent->transform();
  for (int i = 0; i < parent->childCount() && i < static_cast<int>(InitialPos.size()); ++i) {
    parent->GetChild(i)->SetPosition(InitialPos[i]);
    parent->GetChild(i)->SetRotation(InitialRotation[i]);
  }
}

void RewardManager_Ovaro::RewardPileOfCoin(int) {
  RunPile([self = Ref<RewardManager_Ovaro>(this)] {
    if (self && self->isRewardAdCoin) return AdManager_Ovaro::instance->coinReward;
    return GameLevel_Ovaro::Instance->levelCoins;
  });
}

void RewardManager_Ovaro::RunPile(std::function<int()> amount) {
  struct Run {
    int arrived = 0;
    float credited = 0;
  };
  auto run = std::make_shared<Run>();
  Reset();
  PilesCoinParent->SetActive(true);
  SoundManager::Instance->playSound(6);
  const glm::vec3 target = targetCoinPos->transform()->position();
  Transform* parent = PilesCoinParent->transform();
  const int n = parent->childCount();
  for (int i = 0; i < n; ++i) {
    Transform* coin = parent->GetChild(i);
    const float d = 0.1f * static_cast<float>(i);
    coin->gameObject()->SetActive(true);
    coin->localScale = glm::vec3(0.0f);
    tween::Scale(coin, 1.0f, 0.3f).SetDelay(d).SetEase(tween::Ease::OutBack);
    tween::Move(coin, target, 0.8f).SetDelay(d + 0.2f).SetEase(tween::Ease::InBack).OnComplete([run, amount, n, c = Ref<Transform>(coin)] {
      const int reward = amount();
      const int share = reward / n;
      run->arrived += 1;
      GlobalValues_Ovaro::SetCoins(GlobalValues_Ovaro::Coins() + share);
      if (auto& clip = SoundManager::Instance->coinCollectSound) clip->Play();
      run->credited += static_cast<float>(share);
      if (run->arrived == n && run->credited < static_cast<float>(reward))
        GlobalValues_Ovaro::SetCoins(GlobalValues_Ovaro::Coins() + reward -
                                     static_cast<int>(std::nearbyint(run->credited)));
      GameManager::Instance->coinTxt->text = std::to_string(GlobalValues_Ovaro::Coins());
      if (c) c->gameObject()->SetActive(false);
    });
    tween::Rotate(coin, glm::vec3(0.0f), 0.5f).SetDelay(d + 0.5f).SetEase(tween::Ease::Flash);
    tween::Scale(coin, 0.0f, 0.3f).SetDelay(d + 1.8f).SetEase(tween::Ease::OutBack);
  }
  StartCoroutine(hideEffect());
}

Task RewardManager_Ovaro::hideEffect() {
  co_await Wait(2.3);
  if (isLevelCoin && !AdManager_Ovaro::instance->isLevelShow)
    SceneManager::LoadSceneAsync(SceneManager::GetActiveSceneIndex());
  GameManager::Instance->isCoinAnim = false;
  isRewardAdCoin = false;
  gameObject()->SetActive(false);
}
