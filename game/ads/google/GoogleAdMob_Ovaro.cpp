/*
 * Runs the load, show and reload cycle of four Google ad formats. For the three full-screen
 * formats a load drops the held ad, the load callback stores the new one and registers its
 * handlers, and the close or failure handler arranges the next load. The banner instead keeps one
 * view and loads into it again. Callbacks that touch the component hold a Ref and test it first,
 * because the SDK can answer after the component is gone. AppShow is shared by all the full-screen
 * formats: it is lowered before a show and raised by a timed coroutine after the close.
 */
#include "game/ads/google/GoogleAdMob_Ovaro.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"

using namespace GoogleMobileAds;

namespace {
// The amount is logged as the SDK delivers it, which for Google's AdValue is in millionths of the
// currency unit: a value of 5000 in USD stands for 0.005 dollars.
std::string Paid(const char* what, const AdValue& value) {
  return std::string(what) + " paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".";
}

/// The facade's Adtype at this moment ("" when there is no facade).
std::string Adtype() { return AdManager_Ovaro::instance ? AdManager_Ovaro::instance->Adtype : std::string(); }

// Null while no Audience Network adapter has registered itself, so each caller tests the result.
FBAdManager_Ovaro* Audience() { return FBAdManager_Ovaro::Instash.get(); }
}  // namespace

void GoogleAdMob_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

// The request configuration is set before Initialize so that it is in place for the first ad
// request. No ad is loaded here; that waits for LoadGoogleads.
void GoogleAdMob_Ovaro::Start() {
  RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  configuration.TestDeviceIds = deviceIds;
  MobileAds::SetRequestConfiguration(configuration);
  MobileAds::Initialize([](const InitializationStatus& status) {
    // Any state other than NotReady is logged as initialized.
    for (const auto& [name, adapter] : status.getAdapterStatusMap()) {
      if (adapter.InitializationState == AdapterState::NotReady)
        Log::Info("Adapter: " + name + " not ready.");
      else
        Log::Info("Adapter: " + name + " is initialized.");
    }
  });
}

void GoogleAdMob_Ovaro::OnDestroy() {
  // The ads go with the adapter, so no network event reaches a handler that points at it.
  appOpenAd.reset();
  _interstitialAd.reset();
  _rewardedAd.reset();
  _bannerView.reset();
}

// Static, so the click and impression handlers can report without holding a Ref to the component.
void GoogleAdMob_Ovaro::Report(const std::string& key) {
  eventParameters.Set(key, "Click");
  AnalyticsService::ReportEvent("GoogleAds", eventParameters);
}

// The unit ids must be filled in before this call, because each load reads its id at once. Only
// the app-open ad depends on a backend switch here; the other three formats are requested
// regardless.
void GoogleAdMob_Ovaro::LoadGoogleads() {
  if (AdManager_Ovaro::instance && AdManager_Ovaro::instance->appopenshow == "true") LoadAppOpenAd();
  LoadRewardedAd();
  LoadLoadInterstitialAd();
  LoadBanner();
}

// Drops the held ad before asking for a new one, so until the callback succeeds there is no
// app-open ad to show and ShowAppOpenAd just logs that.
void GoogleAdMob_Ovaro::LoadAppOpenAd() {
  if (appOpenAd) appOpenAd->Destroy();
  appOpenAd.reset();
  Log::Info("Loading the app open ad.");
  Ref<GoogleAdMob_Ovaro> self = this;
  AppOpenAd::Load(AppOpenId, ScreenOrientation::Portrait, AdRequest{},
                  [self](std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error) {
                    if (!self) return;
                    // A missing ad without an error counts as a failure too; the logged message
                    // then has no error text.
                    if (error || !ad) {
                      Log::Error("app open ad failed to load an ad with error : " + (error ? error->GetMessage() : ""));
                      // The retry calls LoadAppOpenAd again, so failures repeat this cycle about
                      // every 3 s with no limit on the number of tries.
                      self->StartCoroutine(self->LoadAppopenfail());
                      Report("AppOpenLoadFaild");
                      return;
                    }
                    self->AppOpenReady = true;
                    // The ad has to be stored before the handlers are registered, because
                    // RegisterAppOpenHandlers dereferences the member.
                    self->appOpenAd = std::move(ad);
                    self->RegisterAppOpenHandlers();
                  });
}

// RewadReady is settled only in the callback: false on a failure, true once an ad is held. A
// failure does not lead back here but to LoadFacebokk.
void GoogleAdMob_Ovaro::LoadRewardedAd() {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
  Report("LoadRewardedAd");
  Log::Info("Loading the rewarded ad.");
  Ref<GoogleAdMob_Ovaro> self = this;
  RewardedAd::Load(RewardedId, AdRequest{}, [self](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
    if (!self) return;
    if (error || !ad) {
      Log::Error("Rewarded ad failed to load an ad with error : " + (error ? error->GetMessage() : ""));
      self->RewadReady = false;
      Report("RewadLoadFail");
      self->StartCoroutine(self->LoadFacebokk());
      return;
    }
    self->RewadReady = true;
    self->_rewardedAd = std::move(ad);
    self->RegisterRewardedHandlers();
  });
}

// Same course as LoadRewardedAd, with InterReady as the flag and LoadFacebokkinter as the way on
// after a failure.
void GoogleAdMob_Ovaro::LoadLoadInterstitialAd() {
  if (_interstitialAd) _interstitialAd->Destroy();
  _interstitialAd.reset();
  Report("LoadInterstitialAd");
  Log::Info("Loading the interstitial ad.");
  Ref<GoogleAdMob_Ovaro> self = this;
  InterstitialAd::Load(InterstitialId, AdRequest{},
                       [self](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
                         if (!self) return;
                         if (error || !ad) {
                           Log::Error("interstitial ad failed to load an ad with error : " +
                                      (error ? error->GetMessage() : ""));
                           self->InterReady = false;
                           Report("InterLoadFaild");
                           self->StartCoroutine(self->LoadFacebokkinter());
                           return;
                         }
                         self->InterReady = true;
                         self->_interstitialAd = std::move(ad);
                         self->RegisterInterstitialHandlers();
                       });
}

void GoogleAdMob_Ovaro::LoadBanner() {
  // The view is built once and reused, so GoogleBannerid is read at the first load; a later change
  // of the id does not reach an existing view.
  if (!_bannerView) {
    Log::Info("Creating banner view");
    _bannerView = std::make_unique<BannerView>(GoogleBannerid, AdSize::Banner(), AdPosition::Bottom);
  }
  Log::Info("Loading banner ad.");
  _bannerView->LoadAd(AdRequest{});
  // Each load adds the handlers once more, on top of those of earlier loads.
  RegisterBannerHandlers();
}

// Tests both backend switches itself, so callers such as the Yandex app-open adapter can call it
// on every return to the game.
void GoogleAdMob_Ovaro::ShowAppOpenAd() {
  auto* ads = AdManager_Ovaro::instance.get();
  if (!ads || ads->appopenshow != "true" || ads->showaAd != "true") return;
  // Holding an ad is not enough: a Google full-screen ad can be shown once, and CanShowAd turns
  // false when it is used up.
  if (!appOpenAd || !appOpenAd->CanShowAd()) {
    Log::Info("App open ad is not ready yet.");
    return;
  }
  // Lowered before Show so that the flag is already false when the ad covers the game;
  // callappopentrue raises it 1.5 s after the close.
  AppShow = false;
  appOpenAd->Show();
}

void GoogleAdMob_Ovaro::ShowInterstitialAd() {
  if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
    Log::Error("Interstitial ad is not ready yet.");
    return;
  }
  Log::Info("Showing interstitial ad.");
  AppShow = false;
  _interstitialAd->Show();
}

void GoogleAdMob_Ovaro::ShowRewardedAd(const std::string& rt) {
  AppShow = false;
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) return;
  Ref<GoogleAdMob_Ovaro> self = this;
  // The placement text is captured by value because the reward arrives after this method has
  // returned. The SDK calls this when the reward is earned, not when the ad closes, so an ad
  // closed early pays nothing.
  _rewardedAd->Show([self, rt](const Reward&) {
    if (self) self->Rewad(rt);
  });
}

// The placement text is ignored: each reward takes the same route through the facade, which
// provides the coroutine and also runs it.
void GoogleAdMob_Ovaro::Rewad(const std::string&) {
  auto* ads = AdManager_Ovaro::instance.get();
  if (!ads) {
    Log::Error("ads: a reward arrived with no ad facade to pay it");
    return;
  }
  ads->StartCoroutine(ads->DelayCompleteRewardedVideo());
}

// Keeps AppShow false for 3.7 s in all, 1.7 s and then 2 s, unless another path raises it in
// between.
void GoogleAdMob_Ovaro::callOffAppopen() {
  AppShow = false;
  StartCoroutine(callappopentrue2());
}

Task GoogleAdMob_Ovaro::callappopentrue2() {
  co_await Wait(1.7);
  // Lowers the flag a second time because a callappopentrue already running may have raised it. If
  // an ad closes at the moment this starts, the flag goes up at 1.5 s, down again here at 1.7 s
  // and up for good at 3.7 s.
  AppShow = false;
  co_await Wait(2.0);
  AppShow = true;
}

Task GoogleAdMob_Ovaro::callappopentrue() {
  co_await Wait(1.5);
  AppShow = true;
}

// Serves both a failed load and a failed show of the app-open ad.
Task GoogleAdMob_Ovaro::LoadAppopenfail() {
  co_await Wait(3.0);
  LoadAppOpenAd();
}

// Follows a failed show; a failed load goes to LoadFacebokkinter instead.
Task GoogleAdMob_Ovaro::LoadIntersialfail() {
  co_await Wait(3.0);
  LoadLoadInterstitialAd();
}

// Follows a failed show; a failed load goes to LoadFacebokk instead.
Task GoogleAdMob_Ovaro::LoadRewadsfail() {
  co_await Wait(3.0);
  LoadRewardedAd();
}

// If there is no Audience Network adapter when the wait ends, nothing is loaded and the chain
// stops here. The same holds for the two coroutines below.
Task GoogleAdMob_Ovaro::LoadFacebokkinter() {
  co_await Wait(3.0);
  if (auto* fb = Audience()) fb->LoadInterstitial();
}

Task GoogleAdMob_Ovaro::LoadFacebokk() {
  co_await Wait(3.0);
  if (auto* fb = Audience()) fb->LoadRewardedVideo();
}

Task GoogleAdMob_Ovaro::loadfacebookbanner() {
  co_await Wait(3.0);
  if (auto* fb = Audience()) fb->LoadBanner();
}

// Needs appOpenAd to be set. Each successful load brings a new ad object, so the handlers are
// added once per ad and do not pile up.
void GoogleAdMob_Ovaro::RegisterAppOpenHandlers() {
  Ref<GoogleAdMob_Ovaro> self = this;
  auto& ad = *appOpenAd;
  ad.OnAdPaid += [](const AdValue& v) { Log::Info(Paid("App open ad", v)); };
  ad.OnAdImpressionRecorded += [] { Report("AppOpenImpressionCount"); };
  ad.OnAdClicked += [] { Report("AppOpenAdClicked"); };
  ad.OnAdFullScreenContentClosed += [self] {
    if (!self) return;
    self->StartCoroutine(self->callappopentrue());
    self->LoadAppOpenAd();
    Report("AppOpenClose");
  };
  ad.OnAdFullScreenContentFailed += [self](const AdError&) {
    if (!self) return;
    self->StartCoroutine(self->LoadAppopenfail());
    Report("AppOpenShowFail");
  };
}

void GoogleAdMob_Ovaro::RegisterInterstitialHandlers() {
  Ref<GoogleAdMob_Ovaro> self = this;
  auto& ad = *_interstitialAd;
  ad.OnAdPaid += [](const AdValue& v) { Log::Info(Paid("Interstitial ad", v)); };
  ad.OnAdImpressionRecorded += [] {
    Report("InterImpressionCount");
    Log::Info("Interstitial ad recorded an impression.");
  };
  ad.OnAdClicked += [] {
    Report("InterstitialAdClicked");
    Log::Info("Interstitial ad was clicked.");
  };
  ad.OnAdFullScreenContentOpened += [] { Log::Info("Interstitial ad full screen content opened."); };
  ad.OnAdFullScreenContentClosed += [self] {
    if (!self) return;
    Report("InterClose");
    self->StartCoroutine(self->callappopentrue());
    self->InterReady = false;
    // The ad type is read at the close, not at the load, so the current value decides who loads
    // next: "1" loads from Google again, "2" hands over to Audience Network, and any other value
    // loads nothing here.
    const std::string adtype = Adtype();
    if (adtype == "1")
      self->LoadLoadInterstitialAd();
    else if (adtype == "2" && Audience())
      Audience()->LoadInterstitial();
    Log::Info("Interstitial ad full screen content closed.");
  };
  // The ad was not shown, so the ad type plays no part: Google is asked again after 3 s whatever
  // its value.
  ad.OnAdFullScreenContentFailed += [self](const AdError& error) {
    if (!self) return;
    self->InterReady = false;
    self->StartCoroutine(self->LoadIntersialfail());
    Report("InterShowFail");
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.GetMessage());
  };
}

void GoogleAdMob_Ovaro::RegisterRewardedHandlers() {
  Ref<GoogleAdMob_Ovaro> self = this;
  auto& ad = *_rewardedAd;
  ad.OnAdPaid += [](const AdValue& v) { Log::Info(Paid("Rewarded ad", v)); };
  ad.OnAdImpressionRecorded += [] {
    Report("RewadImpressionCount");
    Log::Info("Rewarded ad recorded an impression.");
  };
  ad.OnAdClicked += [] {
    Report("RewardedAdClicked");
    Log::Info("Rewarded ad was clicked.");
  };
  ad.OnAdFullScreenContentOpened += [] { Log::Info("Rewarded ad full screen content opened."); };
  // Deals with the flags and the next load; the reward itself comes through the callback given to
  // Show.
  ad.OnAdFullScreenContentClosed += [self] {
    if (!self) return;
    Report("RewadAdClose");
    self->StartCoroutine(self->callappopentrue());
    self->RewadReady = false;
    const std::string adtype = Adtype();
    if (adtype == "1")
      self->LoadRewardedAd();
    else if (adtype == "2" && Audience())
      Audience()->LoadRewardedVideo();
    Log::Info("Rewarded ad full screen content closed.");
  };
  ad.OnAdFullScreenContentFailed += [self](const AdError& error) {
    if (!self) return;
    Report("RewadShowFail");
    self->RewadReady = false;
    self->StartCoroutine(self->LoadRewadsfail());
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
  };
}

void GoogleAdMob_Ovaro::RegisterBannerHandlers() {
  Ref<GoogleAdMob_Ovaro> self = this;
  auto& view = *_bannerView;
  view.OnBannerAdLoaded += [self] {
    // The view is tested as well as the component, because OnDestroy resets it.
    if (self && self->_bannerView)
      Log::Info("Banner view loaded an ad with response : " + self->_bannerView->GetResponseInfo());
  };
  view.OnBannerAdLoadFailed += [self](const LoadAdError& error) {
    if (!self) return;
    Log::Error("Banner view failed to load an ad with error : " + error.GetMessage());
    // The Google view is kept after a failure, so a later LoadBanner loads into it again.
    self->StartCoroutine(self->loadfacebookbanner());
  };
  view.OnAdPaid += [](const AdValue& v) { Log::Info(Paid("Banner view", v)); };
  view.OnAdImpressionRecorded += [] { Log::Info("Banner view recorded an impression."); };
  view.OnAdClicked += [] { Log::Info("Banner view was clicked."); };
  view.OnAdFullScreenContentOpened += [] { Log::Info("Banner view full screen content opened."); };
  view.OnAdFullScreenContentClosed += [] { Log::Info("Banner view full screen content closed."); };
}
