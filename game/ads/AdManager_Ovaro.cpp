#include "game/ads/AdManager_Ovaro.h"

void AdManager_Ovaro::Awake() {
  if (!instance) instance = this;
}

void AdManager_Ovaro::ConfirmInter() {}
