#include "game/ads/google/GoogleAdMob_Ovaro.h"

#include "engine/core/Log.h"

void GoogleAdMob_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

void GoogleAdMob_Ovaro::LoadGoogleads() {}
void GoogleAdMob_Ovaro::LoadAppOpenAd() {}
void GoogleAdMob_Ovaro::ShowAppOpenAd() {}
void GoogleAdMob_Ovaro::callOffAppopen() {}
// Until the network is wired in, a show only says what it was asked.
void GoogleAdMob_Ovaro::ShowInterstitialAd() { Log::Info("ads: GoogleAdMob_Ovaro.ShowInterstitialAd"); }
void GoogleAdMob_Ovaro::ShowRewardedAd(const std::string& placement) {
  Log::Info("ads: GoogleAdMob_Ovaro.ShowRewardedAd " + placement);
}
