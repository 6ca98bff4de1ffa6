#include "game/rewards/RewardSecondManager_Ovaro.h"

#include "engine/core/Engine.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/rewards/PileFlight.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"

void RewardSecondManager_Ovaro::OnEnable() {
  // Stored at every showing: a second burst starts where the first one left the bubbles.
  pile_flight::Store(PilesCoinParent->transform(), InitialPos, InitialRotation);
  RewardPileOfCoin();
  GameManager::Instance->isPopUp = true;
}

void RewardSecondManager_Ovaro::Reset() {
  pile_flight::Restore(PilesCoinParent->transform(), InitialPos, InitialRotation);
}

void RewardSecondManager_Ovaro::startAnim() { RewardPileOfCoin(); }

void RewardSecondManager_Ovaro::RewardPileOfCoin() {
  Reset();
  PilesCoinParent->SetActive(true);
  if (auto& clip = SoundManager::Instance->bubbleGenerateSound) clip->Play();
  pile_flight::Fly(PilesCoinParent->transform(), targetCoinPos->transform()->position(), 1.2f, [](Ref<Transform> bubble) {
    if (auto& clip = SoundManager::Instance->bubbleBlastSound) clip->Play();
    if (auto level = GameLevel_Ovaro::Instance) level->addExtraSecond();
    if (bubble) bubble->gameObject()->SetActive(false);
  });
  StartCoroutine(hideEffect());
}

Task RewardSecondManager_Ovaro::hideEffect() {
  co_await Wait(1.5);
  gameObject()->SetActive(false);
}
