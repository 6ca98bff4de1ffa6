#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"

#include <utility>

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/yandex/YandexImpression.h"

void YandexMobileAdsRewardedAd_Ovaro::Awake() {
  if (!Inasth) Inasth = this;
  rewardedAdLoader = std::make_unique<yandex::RewardedAdLoader>(yandex::AdKind::Rewarded);
  rewardedAdLoader->OnAdLoaded = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdLoaded);
  rewardedAdLoader->OnAdFailedToLoad = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdFailedToLoad);
}

void YandexMobileAdsRewardedAd_Ovaro::DisplayMessage(const std::string& message) { Log::Info(message); }

void YandexMobileAdsRewardedAd_Ovaro::DestroyHeldAd() {
  if (!rewardedAd) return;
  rewardedAd->Destroy();
  rewardedAd.reset();
}

yandex::AdRequestConfiguration YandexMobileAdsRewardedAd_Ovaro::CreateAdRequest(const std::string& adUnitId) const {
  return {adUnitId};
}

void YandexMobileAdsRewardedAd_Ovaro::LoadRewardedAd() {
  YandexRewadLoad = false;
  DisplayMessage("RewardedAd is not ready yet");
  yandex::MobileAds::SetAgeRestrictedUser(true);
  DestroyHeldAd();
  rewardedAdLoader->LoadAd(CreateAdRequest(YandexRewadadsId));
  DisplayMessage("Rewarded Ad is requested");
}

void YandexMobileAdsRewardedAd_Ovaro::ShowRewardedAd() {
  if (!rewardedAd) {
    DisplayMessage("RewardedAd is not ready yet");
    return;
  }
  rewardedAd->OnAdClicked = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdClicked);
  rewardedAd->OnAdShown = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdShown);
  rewardedAd->OnAdFailedToShow = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdFailedToShow);
  rewardedAd->OnAdImpression = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleImpression);
  rewardedAd->OnAdDismissed = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleAdDismissed);
  rewardedAd->OnRewarded = Bind(this, &YandexMobileAdsRewardedAd_Ovaro::HandleRewarded);
  rewardedAd->Show();
}

Task YandexMobileAdsRewardedAd_Ovaro::FacebookRewadcall() {
  co_await Wait(3.0);
  if (FBAdManager_Ovaro::Instash) FBAdManager_Ovaro::Instash->LoadRewardedVideo();
}

void YandexMobileAdsRewardedAd_Ovaro::HandleAdLoaded(std::shared_ptr<yandex::RewardedAd> ad) {
  YandexRewadLoad = true;
  DisplayMessage("HandleAdLoaded event received");
  rewardedAd = std::move(ad);
}

void YandexMobileAdsRewardedAd_Ovaro::HandleAdFailedToLoad(const std::string& message) {
  DisplayMessage("HandleAdFailedToLoad event received with message: " + message);
  StartCoroutine(FacebookRewadcall());
}

void YandexMobileAdsRewardedAd_Ovaro::HandleAdClicked() { DisplayMessage("HandleAdClicked event received"); }
void YandexMobileAdsRewardedAd_Ovaro::HandleAdShown() { DisplayMessage("HandleAdShown event received"); }

void YandexMobileAdsRewardedAd_Ovaro::HandleAdFailedToShow(const std::string& message) {
  DisplayMessage("HandleAdFailedToShow event received with message: " + message);
  StartCoroutine(FacebookRewadcall());
}

void YandexMobileAdsRewardedAd_Ovaro::HandleImpression(const yandex::ImpressionData* data) {
  DisplayMessage(ImpressionLine(data));
}

void YandexMobileAdsRewardedAd_Ovaro::HandleAdDismissed() {
  DisplayMessage("HandleAdDismissed event received");
  DestroyHeldAd();
  if (FBAdManager_Ovaro::Instash) FBAdManager_Ovaro::Instash->LoadRewardedVideo();
}

void YandexMobileAdsRewardedAd_Ovaro::HandleRewarded(const yandex::Reward& reward) {
  // The log text keeps the network's own spelling: tools that read the log match it.
  DisplayMessage("HandleRewarded event received: amout = " + std::to_string(reward.amount) + ", type = " + reward.type);
  if (AdManager_Ovaro::instance) AdManager_Ovaro::instance->CompleteRewardedVideo();
}
