/*
 * Holds at most one Yandex app-open ad and answers the app's return to the foreground. Awake
 * creates the loader and subscribes to the app-state observer, so it has to run before any load.
 * LoadAppOpenAd requests an ad, HandleAdLoaded stores it, and ShowAppOpenAd attaches the ad's own
 * handlers just before showing it. Dismissal, failed show and failed load each lead back to
 * LoadAppOpenAd.
 */
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"

#include <utility>

#include "engine/core/Bind.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexImpression.h"

void YandexMobileAdsAppOpenAd_Ovaro::Awake() {
  if (!Inasth) Inasth = this;
  appOpenAdLoader = std::make_unique<yandex::AppOpenAdLoader>(yandex::AdKind::AppOpen);
  // The result callbacks belong to the loader, not to an ad, so setting them once covers each
  // later load.
  appOpenAdLoader->OnAdLoaded = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdLoaded);
  appOpenAdLoader->OnAdFailedToLoad = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdFailedToLoad);
  observerId_ = yandex::AppStateObserver::Add(Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAppStateChanged));
}

// The observer list is static and can outlive this component, so the entry is removed here. An id
// of 0 means nothing is registered.
void YandexMobileAdsAppOpenAd_Ovaro::OnDestroy() {
  if (observerId_) yandex::AppStateObserver::Remove(observerId_);
  observerId_ = 0;
}

void YandexMobileAdsAppOpenAd_Ovaro::DisplayMessage(const std::string& message) { Log::Info(message); }

// Does nothing when no ad is held, so callers need not test first.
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
  // Set before the request so that it already applies to the ad being asked for.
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
  // Plain assignment replaces earlier handlers, so showing the same ad object twice does not make
  // them fire twice.
  appOpenAd->OnAdClicked = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdClicked);
  appOpenAd->OnAdShown = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdShown);
  appOpenAd->OnAdFailedToShow = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdFailedToShow);
  appOpenAd->OnAdImpression = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleImpression);
  appOpenAd->OnAdDismissed = Bind(this, &YandexMobileAdsAppOpenAd_Ovaro::HandleAdDismissed);
  appOpenAd->Show();
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAppStateChanged(bool isInBackground) {
  // Going to the background needs no action; the ad belongs to the return.
  if (isInBackground) return;
  auto* ads = AdManager_Ovaro::instance.get();
  if (!ads) return;
  // The held ad decides, not the loaded flag: after a dismissal the next load is already under way.
  if (appOpenAd && ads->appopenshow == "true" && ads->showaAd == "true" && ads->Adtype == "3") {
    ShowAppOpenAd();
  } else if (ads->Adtype == "2" || ads->Adtype == "1") {
    // Google's method tests the app-open switches itself, which is why this branch does not. With
    // type "3" and no held ad neither branch applies, and the return shows nothing.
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
  // Waiting first keeps a lasting failure, such as no network, from turning into a tight loop of
  // requests.
  StartCoroutine(LoadAppopen());
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdClicked() { DisplayMessage("HandleAdClicked event received"); }
void YandexMobileAdsAppOpenAd_Ovaro::HandleAdShown() { DisplayMessage("HandleAdShown event received"); }

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdFailedToShow(const std::string& message) {
  DisplayMessage("HandleAdFailedToShow event received with message: " + message);
  // The ad that failed is still held here; LoadAppOpenAd destroys it before requesting the next.
  LoadAppOpenAd();
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleImpression(const yandex::ImpressionData* data) {
  DisplayMessage(ImpressionLine(data));
}

void YandexMobileAdsAppOpenAd_Ovaro::HandleAdDismissed() {
  DisplayMessage("HandleAdDismissed event received");
  // The shown ad is used up, so it goes at once and a return to the game cannot show it again; the
  // same step inside LoadAppOpenAd then finds nothing to do.
  DestroyHeldAd();
  LoadAppOpenAd();
}
