#include "game/ads/audience/FBAdManager_Ovaro.h"

void FBAdManager_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

void FBAdManager_Ovaro::FBLoadsads() {}
