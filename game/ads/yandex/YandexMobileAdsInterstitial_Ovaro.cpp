#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"

#include <utility>

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/yandex/YandexImpression.h"

void YandexMobileAdsInterstitial_Ovaro::Awake() {
  if (!Instash) Instash = this;
  interstitialAdLoader = std::make_unique<yandex::InterstitialAdLoader>(yandex::AdKind::Interstitial);
  interstitialAdLoader->OnAdLoaded = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdLoaded);
  interstitialAdLoader->OnAdFailedToLoad = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdFailedToLoad);
}

void YandexMobileAdsInterstitial_Ovaro::DisplayMessage(const std::string& message) { Log::Info(message); }

void YandexMobileAdsInterstitial_Ovaro::DestroyHeldAd() {
  if (!interstitial) return;
  interstitial->Destroy();
  interstitial.reset();
}

yandex::AdRequestConfiguration YandexMobileAdsInterstitial_Ovaro::CreateAdRequest(const std::string& adUnitId) const {
  return {adUnitId};
}

void YandexMobileAdsInterstitial_Ovaro::LoadInterstitial() {
  YandexInterLoad = false;
  yandex::MobileAds::SetAgeRestrictedUser(true);
  DestroyHeldAd();
  interstitialAdLoader->LoadAd(CreateAdRequest(YandexInterId));
  DisplayMessage("Interstitial is requested");
}

void YandexMobileAdsInterstitial_Ovaro::ShowInterstitial() {
  if (!interstitial) {
    DisplayMessage("Interstitial is not ready yet");
    return;
  }
  interstitial->OnAdClicked = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdClicked);
  interstitial->OnAdShown = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdShown);
  interstitial->OnAdFailedToShow = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdFailedToShow);
  interstitial->OnAdImpression = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleImpression);
  interstitial->OnAdDismissed = Bind(this, &YandexMobileAdsInterstitial_Ovaro::HandleAdDismissed);
  interstitial->Show();
}

Task YandexMobileAdsInterstitial_Ovaro::FacebookInter() {
  co_await Wait(3.0);
  if (FBAdManager_Ovaro::Instash) FBAdManager_Ovaro::Instash->LoadInterstitial();
}

void YandexMobileAdsInterstitial_Ovaro::HandleAdLoaded(std::shared_ptr<yandex::Interstitial> ad) {
  DisplayMessage("HandleAdLoaded event received");
  YandexInterLoad = true;
  interstitial = std::move(ad);
}

void YandexMobileAdsInterstitial_Ovaro::HandleAdFailedToLoad(const std::string& message) {
  DisplayMessage("HandleAdFailedToLoad event received with message: " + message);
  StartCoroutine(FacebookInter());
}

void YandexMobileAdsInterstitial_Ovaro::HandleAdClicked() { DisplayMessage("HandleAdClicked event received"); }
void YandexMobileAdsInterstitial_Ovaro::HandleAdShown() { DisplayMessage("HandleAdShown event received"); }

void YandexMobileAdsInterstitial_Ovaro::HandleAdFailedToShow(const std::string& message) {
  DisplayMessage("HandleAdFailedToShow event received with message: " + message);
  if (FBAdManager_Ovaro::Instash) FBAdManager_Ovaro::Instash->LoadInterstitial();
}

void YandexMobileAdsInterstitial_Ovaro::HandleImpression(const yandex::ImpressionData* data) {
  DisplayMessage(ImpressionLine(data));
}

void YandexMobileAdsInterstitial_Ovaro::HandleAdDismissed() {
  DisplayMessage("HandleAdDismissed event received");
  DestroyHeldAd();
  if (FBAdManager_Ovaro::Instash) FBAdManager_Ovaro::Instash->LoadInterstitial();
}
