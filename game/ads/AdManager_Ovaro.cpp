#include "game/ads/AdManager_Ovaro.h"

void AdManager_Ovaro::Awake() {
  if (!instance) instance = this;
}

void AdManager_Ovaro::ConfirmInter() {}

void AdManager_Ovaro::resetBools() {
  isSkipLevel = false;
  isAddSeconds = false;
}

void AdManager_Ovaro::Reward(const std::string&) {}
