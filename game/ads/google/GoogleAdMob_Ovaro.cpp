#include "game/ads/google/GoogleAdMob_Ovaro.h"

void GoogleAdMob_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

void GoogleAdMob_Ovaro::LoadGoogleads() {}
void GoogleAdMob_Ovaro::LoadAppOpenAd() {}
void GoogleAdMob_Ovaro::ShowAppOpenAd() {}
void GoogleAdMob_Ovaro::callOffAppopen() {}
