#include "game/levels/bonus/SpecialPinManager_Ovaro.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/levels/pin/BallonBall_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"

void SpecialPinManager_Ovaro::Awake() {
  if (!Instance) Instance = this;
}

void SpecialPinManager_Ovaro::OnEnable() {
  AppMetEvents_Ovaro::Instance->PopUpOpenEvent("Special_Pin_Screen");
  rewardCoin = 20;
  GameManager::Instance->isPopUp = true;
  pinCoinTxt->text = "+" + std::to_string(rewardCoin);
  btnCoinTxt->text = std::to_string(rewardCoin);
  claimBtn->SetActive(false);
  StartCoroutine(showDelayClaimBtn());
  FreezeObjects();
}

Task SpecialPinManager_Ovaro::showDelayClaimBtn() {
  co_await WaitRealtime(0.5);
  claimBtn->SetActive(true);
  claimBtn->transform()->localScale = glm::vec3(0.0f);
  tween::Scale(claimBtn->transform(), 1.0f, 0.3f).SetEase(tween::Ease::OutBounce);
}

void SpecialPinManager_Ovaro::FreezeObjects() {
  frozen_.clear();
  auto freeze = [this](GameObject* go) {
    if (auto* rb = go->GetComponent<Rigidbody>()) {
      rb->SetIsKinematic(true);
      frozen_.emplace_back(rb);
    }
  };
  if (auto& creator = BallsCreator_Ovaro::Instance) {
    for (Transform* holder : {creator->coloredballHolder.get(), creator->noColoredballHolder.get()})
      if (holder)
        for (Transform* ball : holder->children()) freeze(ball->gameObject());
  }
  for (Bomb_Ovaro* bomb : FindObjectsOfType<Bomb_Ovaro>()) freeze(bomb->gameObject());
  for (BallonBall_Ovaro* balloon : FindObjectsOfType<BallonBall_Ovaro>()) freeze(balloon->gameObject());
}

void SpecialPinManager_Ovaro::UnFreezeObjects() {
  GameManager::Instance->isPopUp = false;
  for (auto& rb : frozen_)
    if (rb) rb->SetIsKinematic(false);
  frozen_.clear();
}

void SpecialPinManager_Ovaro::getCoins() {
  AppMetEvents_Ovaro::Instance->ButtonEvent("Special_Pin_Claim");
  pinCoinEffect->SetActive(true);
  StartCoroutine(showDelayCloseScreen());
}

Task SpecialPinManager_Ovaro::showDelayCloseScreen() {
  co_await WaitRealtime(2.2);
  Time::timeScale = 1.0f;
  gameObject()->SetActive(false);
}
