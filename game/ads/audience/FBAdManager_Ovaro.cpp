/*
 * Loads and shows the Audience Network ads and passes work to the other adapters when a load
 * fails. FBLoadsads, which needs the placement ids filled in first, starts both full-screen loads
 * at once and the banner 3 s later. Each load builds a new ad object, attaches its callbacks and
 * then asks for the ad; the callbacks raise or lower the flags that the facade checks before it
 * calls a show method. When a full-screen ad closes, its callback picks the next load by the
 * facade's Adtype and, for a rewarded video, starts the payment.
 */
#include "game/ads/audience/FBAdManager_Ovaro.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"

using namespace AudienceNetwork;

namespace {
// With no facade the result matches none of the three known values, so the callbacks start no
// hand-over and no reload.
std::string Adtype() { return AdManager_Ovaro::instance ? AdManager_Ovaro::instance->Adtype : std::string(); }
GoogleAdMob_Ovaro* Google() { return GoogleAdMob_Ovaro::Instash.get(); }
}  // namespace

void FBAdManager_Ovaro::Awake() {
  if (!Instash) Instash = this;
  // Checked first because the SDK's state is global: an adapter created later in the same run must
  // not initialize it again.
  if (!AudienceNetworkAds::IsInitialized()) AudienceNetworkAds::Initialize();
}

void FBAdManager_Ovaro::OnDestroy() {
  interstitialAd.reset();
  rewardedVideoAd.reset();
  adView.reset();
}

void FBAdManager_Ovaro::Report(const std::string& key) {
  eventParameters.Set(key, "Click");
  AnalyticsService::ReportEvent("FaceBook", eventParameters);
}

void FBAdManager_Ovaro::FBLoadsads() {
  LoadInterstitial();
  LoadRewardedVideo();
  StartCoroutine(CallBannerLater());
}

Task FBAdManager_Ovaro::CallBannerLater() {
  co_await Wait(3.0);
  callbanner();
}

void FBAdManager_Ovaro::callbanner() { LoadBanner(); }

void FBAdManager_Ovaro::LoadInterstitial() {
  // The unique_ptr is the ad's only owner, so this assignment destroys an earlier ad together with
  // its callbacks.
  interstitialAd = std::make_unique<InterstitialAd>(FBInterID);
  interstitialAd->Register(gameObject());
  Report("LoadInterstitialAd");
  // Callbacks hold a Ref and test it on entry, because a network answer can arrive after this
  // adapter is gone; a captured raw pointer would dangle.
  Ref<FBAdManager_Ovaro> self = this;
  interstitialAd->InterstitialAdDidLoad = [self] {
    if (!self) return;
    Log::Info("Interstitial ad loaded.");
    self->FBInterLoaded = true;
  };
  interstitialAd->InterstitialAdDidFailWithError = [self](const std::string& error) {
    if (!self) return;
    self->FBInterLoaded = false;
    const std::string adtype = Adtype();
    if (adtype == "1" || adtype == "2")
      self->StartCoroutine(self->loadgoogleinter());
    else if (adtype == "3")
      self->StartCoroutine(self->loadYandexinter());
    Report("InterLoadFaild");
    Log::Info("Interstitial ad failed to load with error: " + error);
  };
  // Captures nothing, since Report is static and works on shared parameters; the event is sent
  // whether or not the adapter still exists.
  interstitialAd->InterstitialAdWillLogImpression = [] {
    Report("InterImpressionCount");
    Log::Info("Interstitial ad logged impression.");
  };
  interstitialAd->InterstitialAdDidClick = [] {
    Report("InterAdClicked");
    Log::Info("Interstitial ad clicked.");
  };
  interstitialAd->InterstitialAdDidClose = [self] {
    if (!self) return;
    Log::Info("Interstitial ad did close.");
    Report("InterClose");
    self->interstitialAd.reset();
    self->StartCoroutine(self->callappopentrue());
    const std::string adtype = Adtype();
    // Follows the order ConfirmInter uses: under "1" Google is asked first, so Google loads next;
    // under "2" and "3" this network comes first and loads its own replacement.
    if (adtype == "1") {
      if (auto* google = Google()) google->LoadLoadInterstitialAd();
    } else if (adtype == "2" || adtype == "3") {
      self->LoadInterstitial();
    }
  };
  // Comes after all the callbacks are attached, so that a quick answer finds its handler in place.
  interstitialAd->LoadAd();
}

void FBAdManager_Ovaro::LoadRewardedVideo() {
  rewardedVideoAd = std::make_unique<RewardedVideoAd>(FBRewadID);
  rewardedVideoAd->Register(gameObject());
  Report("LoadRewardedAd");
  Ref<FBAdManager_Ovaro> self = this;
  rewardedVideoAd->RewardedVideoAdDidLoad = [self] {
    if (!self) return;
    Log::Info("RewardedVideo ad loaded.");
    self->FBRewadLoaded = true;
  };
  rewardedVideoAd->RewardedVideoAdDidFailWithError = [self](const std::string& error) {
    if (!self) return;
    Report("RewadLoadFail");
    self->FBRewadLoaded = false;
    const std::string adtype = Adtype();
    if (adtype == "1" || adtype == "2")
      self->StartCoroutine(self->loadgooglerewad());
    else if (adtype == "3")
      self->StartCoroutine(self->loadYandexrewad());
    Log::Info("RewardedVideo ad failed to load with error: " + error);
  };
  rewardedVideoAd->RewardedVideoAdWillLogImpression = [] {
    Report("RewadImpressionCount");
    Log::Info("RewardedVideo ad logged impression.");
  };
  rewardedVideoAd->RewardedVideoAdDidClick = [] {
    Report("RewadsAdClicked");
    Log::Info("RewardedVideo ad clicked.");
  };
  // The server's verdict is only logged, here and in the callback below; the payment is started by
  // the close callback and does not wait for it.
  rewardedVideoAd->RewardedVideoAdDidSucceed = [] { Log::Info("Rewarded video ad validated by server"); };
  rewardedVideoAd->RewardedVideoAdDidFail = [] {
    Log::Info("Rewarded video ad not validated, or no response from server");
  };
  rewardedVideoAd->RewardedVideoAdDidClose = [self] {
    if (!self) return;
    Report("RewadAdClose");
    // Watched to its end or closed early, a closed video pays.
    self->RewardNow();
    Log::Info("Rewarded video ad did close.");
    self->rewardedVideoAd.reset();
    self->StartCoroutine(self->callappopentrue());
    const std::string adtype = Adtype();
    if (adtype == "1") {
      if (auto* google = Google()) google->LoadRewardedAd();
    } else if (adtype == "2" || adtype == "3") {
      self->LoadRewardedVideo();
    }
  };
  rewardedVideoAd->LoadAd();
}

void FBAdManager_Ovaro::LoadBanner() {
  // Frees the old banner before the new one is built. The assignment alone would construct the new
  // AdView first, and both would exist for a moment.
  adView.reset();
  adView = std::make_unique<AdView>(FBBannerID, AdSize::BANNER_HEIGHT_50);
  adView->Register(gameObject());
  Ref<FBAdManager_Ovaro> self = this;
  adView->AdViewDidLoad = [self] {
    // adView is tested as well as the adapter, because OnDestroy empties it.
    if (!self || !self->adView) return;
    Log::Info("Banner loaded.");
    self->adView->Show(AdPosition::BOTTOM);
  };
  adView->AdViewDidFailWithError = [self](const std::string& error) {
    if (!self) return;
    Log::Info("Banner failed to load with error: " + error);
    const std::string adtype = Adtype();
    if (adtype == "1" || adtype == "2")
      self->StartCoroutine(self->loadGooleBanner());
    else if (adtype == "3")
      self->StartCoroutine(self->loadYandexBanner());
  };
  adView->AdViewWillLogImpression = [] { Log::Info("Banner logged impression."); };
  adView->AdViewDidClick = [] { Log::Info("Banner clicked."); };
  adView->LoadAd();
}

void FBAdManager_Ovaro::ShowInterstitial() {
  if (interstitialAd) interstitialAd->Show();
  if (auto* google = Google()) google->AppShow = false;
}

void FBAdManager_Ovaro::ShowRewardedVideo(const std::string& rt) {
  // Kept for the log line in RewardNow. Which reward is paid depends on the facade's pending flag,
  // not on this text.
  RewardType = rt;
  if (auto* google = Google()) google->AppShow = false;
  if (rewardedVideoAd) rewardedVideoAd->Show();
}

// Starts the dispatch on the facade, the object that survives scene loads, and not on this
// adapter. The dispatch itself checks what is owed, so a repeated call for one request pays
// nothing more.
void FBAdManager_Ovaro::RewardNow() {
  Log::Info(RewardType);
  if (auto* ads = AdManager_Ovaro::instance.get())
    ads->StartCoroutine(ads->DelayCompleteRewardedVideo());
  else
    Log::Error("ads: a reward arrived with no ad facade to pay it");
  RewardType.clear();
}

// The adapter is looked up after the wait, not before, so the task uses whichever one exists by
// then and does nothing if there is none. The other hand-over tasks below work the same way.
Task FBAdManager_Ovaro::loadgoogleinter() {
  co_await Wait(3.0);
  if (auto* google = Google()) google->LoadLoadInterstitialAd();
}

Task FBAdManager_Ovaro::loadYandexinter() {
  co_await Wait(3.0);
  if (auto yandex = YandexMobileAdsInterstitial_Ovaro::Instash) yandex->LoadInterstitial();
}

Task FBAdManager_Ovaro::loadgooglerewad() {
  co_await Wait(3.0);
  if (auto* google = Google()) google->LoadRewardedAd();
}

Task FBAdManager_Ovaro::loadYandexrewad() {
  co_await Wait(3.0);
  if (auto yandex = YandexMobileAdsRewardedAd_Ovaro::Inasth) yandex->LoadRewardedAd();
}

Task FBAdManager_Ovaro::loadGooleBanner() {
  co_await Wait(3.0);
  if (auto* google = Google()) google->LoadBanner();
}

Task FBAdManager_Ovaro::loadYandexBanner() {
  co_await Wait(3.0);
  if (auto yandex = YandexMobileAdsBanner_Ovaro::Insatsh) yandex->LoadBanner();
}

// Undoes the AppShow = false made by both show methods. The 1.5 s wait keeps the flag down for a
// moment after the player comes back from the ad.
Task FBAdManager_Ovaro::callappopentrue() {
  co_await Wait(1.5);
  if (auto* google = Google()) google->AppShow = true;
}
