#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexImpression.h"

void YandexMobileAdsAppOpenAd_Ovaro::Awake() {
  if (!Inasth) Inasth = this;
  appOpenAdLoader = std::make_unique<yandex::AppOpenAdLoader>(yandex::AdKind::AppOpen);
  Ref<YandexMobileAdsAppOpenAd_Ovaro> self = this;
  appOpenAdLoader->OnAdLoaded = [self](std::shared_ptr<yandex::AppOpenAd> ad) {
    if (self) self->HandleAdLoaded(std::move(ad));
  };
  appOpenAdLoader->OnAdFailedToLoad = [self](const std::string& message) {
    if (self) self->HandleAdFailedToLoad(message);
  };
  observerId_ = yandex::AppStateObserver::Add([self](bool isInBackground) {
    if (self) self->HandleAppStateChanged(isInBackground);
  });
}

void YandexMobileAdsAppOpenAd_Ovaro::OnDestroy() {
  if (observerId_) yandex::AppStateObserver::Remove(observerId_);
  observerId_ = 0;
}

void YandexMobileAdsAppOpenAd_Ovaro::DisplayMessage(const std::string& message) { Log::Info(message); }

void YandexMobileAdsAppOpenAd_Ovaro::DestroyHeldAd() {
  if (!appOpenAd) return;
  appOpenAd->Destroy();
  appOpenAd.reset();
}

yandex::AdRequestConfiguration YandexMobileAdsAppOpenAd_Ovaro::CreateAdRequestConfiguration(
    const std::string& adUnitId) const {
  return {adUnitId};
}

void YandexMobileAdsAppOpenAd_Ovaro::LoadAppOpenAd() {
  YandexAppopenLoad = false;
  yandex::MobileAds::SetAgeRestrictedUser(true);
  DestroyHeldAd();
  appOpenAdLoader->LoadAd(CreateAdRequestConfiguration(YandexAppopenId));
  DisplayMessage("AppOpenAd is requested");
}

void YandexMobileAdsAppOpenAd_Ovaro::ShowAppOpenAd() {
  if (!appOpenAd) {
    DisplayMessage("AppOpenAd is not ready yet");
    return;
  }
  Ref<YandexMobileAdsAppOpenAd_Ovaro> self = this;
  appOpenAd->OnAdClicked = [self] {
    if (self) self->HandleAdClicked();
  };
  appOpenAd->OnAdShown = [self] {
    if (self) self->HandleAdShown();
  };
  appOpenAd->OnAdFailedToShow = [self](const std::string& message) {
    if (self) self->HandleAdFailedToShow(message);
  };
  appOpenAd->OnAdImpression = [self](const yandex::ImpressionData* data) {
    if (self) self->HandleImpression(data);
  };
  appOpenAd->OnAdDismissed = [self] {
    if (self) self->HandleAdDismissed();
  };
  appOpenAd->Show();
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAppStateChanged(bool isInBackground) {
  if (isInBackground) return;
  auto* ads = AdManager_Ovaro::instance.get();
  if (!ads) return;
  // The held ad decides, not the loaded flag: after a dismissal the next load is already under way.
  if (appOpenAd && ads->appopenshow == "true" && ads->showaAd == "true" && ads->Adtype == "3") {
    ShowAppOpenAd();
  } else if (ads->Adtype == "2" || ads->Adtype == "1") {
    if (GoogleAdMob_Ovaro::Instash) GoogleAdMob_Ovaro::Instash->ShowAppOpenAd();
  }
}

Task YandexMobileAdsAppOpenAd_Ovaro::LoadAppopen() {
  co_await Wait(3.0);
  LoadAppOpenAd();
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdLoaded(std::shared_ptr<yandex::AppOpenAd> ad) {
  DisplayMessage("HandleAdLoaded event received");
  YandexAppopenLoad = true;
  appOpenAd = std::move(ad);
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdFailedToLoad(const std::string& message) {
  DisplayMessage("HandleAdFailedToLoad event received with message: " + message);
  StartCoroutine(LoadAppopen());
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdClicked() { DisplayMessage("HandleAdClicked event received"); }
void YandexMobileAdsAppOpenAd_Ovaro::HandleAdShown() { DisplayMessage("HandleAdShown event received"); }

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdFailedToShow(const std::string& message) {
  DisplayMessage("HandleAdFailedToShow event received with message: " + message);
  LoadAppOpenAd();
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleImpression(const yandex::ImpressionData* data) {
  DisplayMessage(ImpressionLine(data));
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdDismissed() {
  DisplayMessage("HandleAdDismissed event received");
  DestroyHeldAd();
  LoadAppOpenAd();
}
