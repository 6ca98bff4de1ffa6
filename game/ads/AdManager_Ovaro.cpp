#include "game/ads/AdManager_Ovaro.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"

namespace {
bool NoAds() { return PlayerPrefs::GetInt("GmNoAd", 0) != 0; }

/// The adapter behind `ref` when it is there and its ad is ready.
template <class T>
T* Ready(const Ref<T>& ref, bool T::*flag) {
  T* adapter = ref.get();
  return adapter && adapter->*flag ? adapter : nullptr;
}
}  // namespace

void AdManager_Ovaro::Awake() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  Ref<AdManager_Ovaro> self = this;
  InvokeSdkAction.push_back([self] {
    if (self) self->InvokeIrs();
  });
}

void AdManager_Ovaro::Start() { Application::targetFrameRate = 60; }

void AdManager_Ovaro::Update() {
  if (timer > 0) {
    timer -= Time::deltaTime;
    canshowInter = false;
  } else {
    canshowInter = true;
  }
}

void AdManager_Ovaro::ReportAdsCheck(const std::string& key) {
  eventParameters.Set(key, std::string("Click"));
  AnalyticsService::ReportEvent("AdsCheck", eventParameters);
}

void AdManager_Ovaro::ConfirmInter() {
  if (NoAds()) return;
  Log::Info("adstest");
  if (showaAd != "true") return;
  ReportAdsCheck("InterButtonClick");
  if (PreLoad != "true") return;
  if (!canshowInter) return;

  auto* google = Ready(GoogleAdMob_Ovaro::Instash, &GoogleAdMob_Ovaro::InterReady);
  auto* audience = Ready(FBAdManager_Ovaro::Instash, &FBAdManager_Ovaro::FBInterLoaded);
  if (Adtype == "1") {
    if (google)
      google->ShowInterstitialAd();
    else if (audience)
      audience->ShowInterstitial();
  } else if (Adtype == "2") {
    if (audience)
      audience->ShowInterstitial();
    else if (google)
      google->ShowInterstitialAd();
  } else if (Adtype == "3") {
    auto* yandex = Ready(YandexMobileAdsInterstitial_Ovaro::Instash, &YandexMobileAdsInterstitial_Ovaro::YandexInterLoad);
    if (audience)
      audience->ShowInterstitial();
    else if (yandex)
      yandex->ShowInterstitial();
  } else {
    return;
  }
  // The pause starts again whether or not a network had an ad to show.
  canshowInter = false;
  timer = intervalTime;
}

void AdManager_Ovaro::Reward(const std::string& rt) {
  if (NoAds()) {
    StartCoroutine(DelayCompleteRewardedVideo());
    return;
  }
  if (showaAd == "true") {
    ReportAdsCheck("RewadButtonClick");
    if (PreLoad != "true") return;
    auto* google = Ready(GoogleAdMob_Ovaro::Instash, &GoogleAdMob_Ovaro::RewadReady);
    auto* audience = Ready(FBAdManager_Ovaro::Instash, &FBAdManager_Ovaro::FBRewadLoaded);
    if (Adtype == "1") {
      if (google) return google->ShowRewardedAd(rt);
      if (audience) return audience->ShowRewardedVideo(rt);
    } else if (Adtype == "2") {
      if (audience) return audience->ShowRewardedVideo(rt);
      if (google) return google->ShowRewardedAd(rt);
    } else if (Adtype == "3") {
      auto* yandex = Ready(YandexMobileAdsRewardedAd_Ovaro::Inasth, &YandexMobileAdsRewardedAd_Ovaro::YandexRewadLoad);
      if (audience) return audience->ShowRewardedVideo(rt);
      if (yandex) return yandex->ShowRewardedAd();
    }
  }
  if (PopupShow) PopupShow->SetActive(true);
}

void AdManager_Ovaro::resetBools() {
  isSkipLevel = false;
  isGiftCoins = false;
  isAddSeconds = false;
  isUnlockPuzzle = false;
  isSpecialPinMultiplier = false;
  isLevelMultiplier = false;
  isSurpriseCoins = false;
}

// Paying out the pending reward is the dispatch's work; until it is in, the wait is all there is.
Task AdManager_Ovaro::DelayCompleteRewardedVideo() { co_await Wait(0.1); }

void AdManager_Ovaro::CompleteRewardedVideo() { StartCoroutine(DelayCompleteRewardedVideo()); }

void AdManager_Ovaro::generateNo() {
  for (int i = minVal; i < maxVal; ++i) intlist.push_back(i);
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(intlist.size());
  for (int v : intlist) keyed.emplace_back(Guid::NewGuid(), v);
  std::sort(keyed.begin(), keyed.end());
  intlist.clear();
  for (auto& [guid, v] : keyed) intlist.push_back(v);
}

void AdManager_Ovaro::ResetTimer() {
  canshowInter = false;
  timer = intervalTime;
}

void AdManager_Ovaro::updatewatsh() { PlayerPrefs::SetInt("Watchads", PlayerPrefs::GetInt("Watchads", 0) + 1); }

void AdManager_Ovaro::AdsCounter() {}

void AdManager_Ovaro::InvokeIrs() { Log::Info("Hello"); }
