/*
 * Runs a repeating cycle of audio ads for three drivers that differ in their event keys, delays
 * and organic flag. Adscall makes the first request after a delay; when playback ends, a countdown
 * is set, Update runs it down and asks for the next ad, while a failed ad is asked for again after
 * 10 s. Game sound is paused at a request and resumed when playback ends or Stopads runs.
 */
#include "game/ads/audio/AudioAdsDriver_Ovaro.h"

#include <charconv>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/AdManager_Ovaro.h"

namespace {

bool AudioAdsOn() { return AdManager_Ovaro::instance && AdManager_Ovaro::instance->AudiomobAd == "true"; }

/// `audioMobtime` as a whole number of seconds; anything else stops at the conversion.
int WholeSeconds(const std::string& text) {
  int value = 0;
  // The whole text has to be consumed: "30" gives 30, while "30s" stops at the letter and throws,
  // as does a number too large for int.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
    throw std::invalid_argument("Input string was not in a correct format: \"" + text + "\"");
  return value;
}

}  // namespace

void AudioAdsDriver_Ovaro::Start() {
  Ref<AudioAdsDriver_Ovaro> self(this);
  handler_ = AudioAdSdk::Current().AddPlaybackCompleted([self](AudioAdPlaybackResult r) {
    if (self) self->OnAdPlaybackCompleted(r);
  });
}

void AudioAdsDriver_Ovaro::OnDestroy() {
  // Drops the subscription made in Start, so the SDK does not keep a callback for a destroyed
  // driver.
  if (handler_) AudioAdSdk::Current().RemovePlaybackCompleted(handler_);
}

void AudioAdsDriver_Ovaro::Update() {
  if (!Countinue) return;
  if (Timer > 0) Timer -= Time::deltaTime;
  if (Timer <= 0 && set) {
    // Both flags fall before the request, so one countdown makes one request; asasD raises them
    // again after the next playback.
    set = false;
    Countinue = false;
    callasd();
  }
}

Task AudioAdsDriver_Ovaro::call() {
  co_await Wait(Kind().firstRequestSeconds);
  // Read after the wait, so switching audio ads off during the delay cancels the first request.
  if (!AudioAdsOn()) co_return;
  Request(false);
}

void AudioAdsDriver_Ovaro::Adscall() { StartCoroutine(call()); }

void AudioAdsDriver_Ovaro::callasd() {
  // count grows only with an organic driver's timer requests, so 0, 1 and 2 pass: three such
  // requests, besides the first one from call.
  if (Kind().organic && count > 2) return;
  Request(true);
}

void AudioAdsDriver_Ovaro::Request(bool timerDriven) {
  eventParameters.Set(Kind().requestKey, "Click");
  AnalyticsService::ReportEvent("AoudioMobe", eventParameters);
  if (timerDriven && Kind().organic) ++count;
  AudioListener::SetPause(true);
  AudioAdSdk::Current().RequestAndPlay();
}

float AudioAdsDriver_Ovaro::Countdown() const {
  if (Kind().organic) return static_cast<float>(Random::Range(120, 135));
  return static_cast<float>(WholeSeconds(AdManager_Ovaro::instance->audioMobtime));
}

void AudioAdsDriver_Ovaro::OnAdPlaybackCompleted(AudioAdPlaybackResult result) {
  switch (result) {
    case AudioAdPlaybackResult::Finished:
    case AudioAdPlaybackResult::Skipped:
    case AudioAdPlaybackResult::Canceled:
      eventParameters.Set(Kind().playedKey, "Click");
      AnalyticsService::ReportEvent("AoudioMobe", eventParameters);
      // Sound comes back before Countdown is called, because that can throw on a malformed
      // audioMobtime.
      AudioListener::SetPause(false);
      Log::Info("asdasdasdasdas");
      // Update ignores Timer until asasD raises Countinue, so the two waits add up: an organic
      // driver that draws 120 waits 10 s and then 120 s.
      Timer = Countdown();
      StartCoroutine(asasD());
      break;
    case AudioAdPlaybackResult::Failed:
      // An organic driver retries after its first three failures and stops at the fourth; the
      // other kinds have no such limit.
      if (Kind().organic && fail > 2) return;
      eventParameters.Set(Kind().failedKey, "Click");
      AnalyticsService::ReportEvent("AoudioMobe", eventParameters);
      ++fail;
      StartCoroutine(faildcall());
      break;
    case AudioAdPlaybackResult::Stopped:
      break;
  }
}

Task AudioAdsDriver_Ovaro::asasD() {
  co_await Wait(Kind().countdownDelaySeconds);
  set = true;
  Countinue = true;
}

Task AudioAdsDriver_Ovaro::faildcall() {
  co_await Wait(10.0);
  // Goes straight to the SDK and not through Request, so a retry sends no request event and does
  // not use up count.
  AudioAdSdk::Current().RequestAndPlay();
}

void AudioAdsDriver_Ovaro::Stopads() {
  if (!AudioAdsOn()) return;
  AudioListener::SetPause(false);
  set = false;
  Countinue = false;
  AudioAdSdk::Current().StopAd();
}

//----------------------------------------------------------------------------------------------------

void MarketingAudioAdsCallback_Ovaro::Awake() {
  if (!instash) instash = this;
}
const AudioAdsDriver_Ovaro::DriverKind& MarketingAudioAdsCallback_Ovaro::Kind() const {
  // Static, so the returned reference stays valid after the call.
  static constexpr DriverKind kind{"MarketingAudioAdReqvest", "MarketingAudioAdShow", "MarketingAudioAdFaild", 3, 1,
                                   false};
  return kind;
}

void MarketingAudioAdsCallbacKREWD_Ovaro::Awake() {
  if (!instash) instash = this;
}
const AudioAdsDriver_Ovaro::DriverKind& MarketingAudioAdsCallbacKREWD_Ovaro::Kind() const {
  static constexpr DriverKind kind{"MarketingAudioAdReqvestREWAD", "MarketingAudioAdShowREWAD",
                                   "MarketingAudioAdFaildREWAD", 3, 1, false};
  return kind;
}

void OrganicAudioAdsCallback_Ovaro::Awake() {
  if (!instash) instash = this;
}
const AudioAdsDriver_Ovaro::DriverKind& OrganicAudioAdsCallback_Ovaro::Kind() const {
  // The closing true makes this kind organic: capped timer requests and retries, and a random
  // countdown in place of audioMobtime.
  static constexpr DriverKind kind{"OrganicAudioAdReqvest", "OrganicAudioAdShow", "OrganicAudioAdFaild", 10, 10,
                                   true};
  return kind;
}
