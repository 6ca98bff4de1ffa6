#include "game/ads/audience/FBAdManager_Ovaro.h"

#include "engine/core/Log.h"

void FBAdManager_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

void FBAdManager_Ovaro::FBLoadsads() {}
void FBAdManager_Ovaro::LoadInterstitial() { Log::Info("ads: FBAdManager_Ovaro.LoadInterstitial"); }
void FBAdManager_Ovaro::LoadRewardedVideo() { Log::Info("ads: FBAdManager_Ovaro.LoadRewardedVideo"); }
// Until the network is wired in, a show only says what it was asked.
void FBAdManager_Ovaro::ShowInterstitial() { Log::Info("ads: FBAdManager_Ovaro.ShowInterstitial"); }
void FBAdManager_Ovaro::ShowRewardedVideo(const std::string& placement) {
  Log::Info("ads: FBAdManager_Ovaro.ShowRewardedVideo " + placement);
}
