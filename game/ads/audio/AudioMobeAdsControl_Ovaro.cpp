/*
 * Maps two backend strings and the VPN flag to one of three audio-ad drivers and acts on that
 * driver. OnAudioMobe switches the chosen driver's object on, and ShoWads later reaches the driver
 * through its class's static instance, so OnAudioMobe has to come first. The choice is not stored:
 * each call works it out again from the ad facade, so a VPN or backend change between two calls
 * can change the driver. Without the facade, or with audio ads off, the public calls do nothing.
 */
#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"

#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audio/AudioAdsDriver_Ovaro.h"

namespace {

bool AudioAdsOn() { return AdManager_Ovaro::instance && AdManager_Ovaro::instance->AudiomobAd == "true"; }

void SetActive(const Ref<GameObject>& go, bool value) {
  if (go) go->SetActive(value);
}

template <class D>
void StartFirstRequest() {
  // A driver whose object was never activated has no instance: no audio ad starts.
  if (D::instash) D::instash->Adscall();
}

}  // namespace

// The rows are tested from the top and the first match wins, so their order matters.
// "true"/"false" gives Marketing with the VPN off, but falls through to the `v` row and gives
// Organic with it on. A text other than "true" or "false" can match no row: "yes"/"false" with the
// VPN off ends in None.
AudioMobeAdsControl_Ovaro::Driver AudioMobeAdsControl_Ovaro::Choose(const std::string& s, const std::string& r,
                                                                    bool v) {
  if (s == "true" && r == "false" && !v) return Driver::Marketing;
  if (s == "false" && r == "false") return Driver::Organic;
  if (r == "true" && !v) return Driver::MarketingRewarded;
  if (v) return Driver::Organic;
  return Driver::None;
}

// Dereferences the facade untested, so callers must have passed AudioAdsOn() first.
AudioMobeAdsControl_Ovaro::Driver AudioMobeAdsControl_Ovaro::Chosen() {
  auto& ads = *AdManager_Ovaro::instance;
  return Choose(ads.AudiomobAdShowType, ads.audiomobAdRewad, AdManager_Ovaro::VapnIsOn);
}

void AudioMobeAdsControl_Ovaro::Awake() {
  if (!inastsh) inastsh = this;
}

void AudioMobeAdsControl_Ovaro::OnAudioMobe() {
  if (!AudioAdsOn()) return;
  eventParameters.Set("Audio Ads Call", "Click");
  AnalyticsService::ReportEvent("Audioads", eventParameters);
  const auto& ads = *AdManager_Ovaro::instance;
  switch (Chosen()) {
    case Driver::Marketing:
      SetActive(Marketing, true);
      SetActive(organic, false);
      break;
    case Driver::Organic:
      SetActive(organic, true);
      SetActive(Marketing, false);
      // Chosen for the VPN rather than by the switches: the rewarded-marketing driver goes off too.
      if (!(ads.AudiomobAdShowType == "false" && ads.audiomobAdRewad == "false")) SetActive(MarketingREWD, false);
      break;
    case Driver::MarketingRewarded:
      SetActive(organic, false);
      SetActive(Marketing, false);
      SetActive(MarketingREWD, true);
      break;
    case Driver::None:
      break;
  }
}

void AudioMobeAdsControl_Ovaro::ShoWads() {
  if (!AudioAdsOn()) return;
  switch (Chosen()) {
    case Driver::Marketing: StartFirstRequest<MarketingAudioAdsCallback_Ovaro>(); break;
    case Driver::Organic: StartFirstRequest<OrganicAudioAdsCallback_Ovaro>(); break;
    case Driver::MarketingRewarded: StartFirstRequest<MarketingAudioAdsCallbacKREWD_Ovaro>(); break;
    case Driver::None: break;
  }
}

void AudioMobeAdsControl_Ovaro::StopAd() {
  if (!AudioAdsOn()) return;
  const auto& ads = *AdManager_Ovaro::instance;
  if (ads.AudiomobAdShowType != "true" || AdManager_Ovaro::VapnIsOn) {
    if (OrganicAudioAdsCallback_Ovaro::instash) OrganicAudioAdsCallback_Ovaro::instash->Stopads();
  } else if (MarketingAudioAdsCallback_Ovaro::instash) {
    MarketingAudioAdsCallback_Ovaro::instash->Stopads();
  }
}
