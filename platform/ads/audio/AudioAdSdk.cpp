/*
 * Plays simulated audio ads one at a time and reports how each ended. A request picks the coming
 * result from the settings and starts a load; the network's events then drive the ad: loaded leads
 * to show, opened starts the jingle, closed ends it. An accepted ad ends in Complete, which stops
 * the sound, lets go of the ad and queues the result, and EarlyFrame later hands the queue to the
 * handlers. A nonzero ad_ marks an ad in progress from its request on, voice_ one that is being
 * heard.
 */
#include "platform/ads/audio/AudioAdSdk.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kNetwork = "audiomob";
constexpr const char* kKind = "audio";

// Never returns an empty list, since NextResult takes an index modulo its size. With "finishd,
// skipped" the first word is warned about and the list is just Skipped.
std::vector<AudioAdPlaybackResult> ResultsFromSettings() {
  std::vector<std::string> unknown;
  std::vector<AudioAdPlaybackResult> out = ParseAudioAdResults(Settings::Current().GetString("audioAds.results"), &unknown);
  for (const auto& word : unknown) Log::Warning("audioads: unknown result \"" + word + "\" in audioAds.results; left out");
  if (out.empty()) {
    Log::Warning("audioads: audioAds.results names no result; every ad ends finished");
    out.push_back(AudioAdPlaybackResult::Finished);
  }
  return out;
}

// The key adNetwork.audiomob.audio.showSeconds wins over the default one. The clamp bounds the
// buffer MakeJingle allocates: 90 becomes 60, which is 1,323,000 samples.
double AdLengthSeconds() {
  const Settings& s = Settings::Current();
  const std::string key = std::string("adNetwork.") + kNetwork + "." + kKind + ".showSeconds";
  return std::clamp(s.Has(key) ? s.GetDouble(key) : s.GetDouble("adNetwork.default.showSeconds"), 0.5, 60.0);
}

}  // namespace

std::vector<AudioAdPlaybackResult> ParseAudioAdResults(const std::string& text, std::vector<std::string>* unknown) {
  std::vector<AudioAdPlaybackResult> out;
  std::stringstream in(text);
  for (std::string word; std::getline(in, word, ',');) {
    // For a blank word this gets npos and erases everything; the next line's npos + 1 wraps to 0,
    // which is valid on the empty string. The gap in "finished,,skipped" thus counts as an unknown
    // word.
    word.erase(0, word.find_first_not_of(" \t"));
    word.erase(word.find_last_not_of(" \t") + 1);
    if (word == "finished") out.push_back(AudioAdPlaybackResult::Finished);
    else if (word == "skipped") out.push_back(AudioAdPlaybackResult::Skipped);
    else if (word == "stopped") out.push_back(AudioAdPlaybackResult::Stopped);
    else if (word == "canceled") out.push_back(AudioAdPlaybackResult::Canceled);
    else if (word == "failed") out.push_back(AudioAdPlaybackResult::Failed);
    else if (unknown) unknown->push_back(word);
  }
  return out;
}

const char* ToString(AudioAdPlaybackResult result) {
  switch (result) {
    case AudioAdPlaybackResult::Finished: return "Finished";
    case AudioAdPlaybackResult::Skipped: return "Skipped";
    case AudioAdPlaybackResult::Stopped: return "Stopped";
    case AudioAdPlaybackResult::Canceled: return "Canceled";
    case AudioAdPlaybackResult::Failed: return "Failed";
  }
  return "?";
}

AudioAdSdk& AudioAdSdk::Current() { return Engine::Current().GetSystem<AudioAdSdk>(); }

std::shared_ptr<AudioClip> AudioAdSdk::MakeJingle(double seconds) {
  // A bright four-note figure over a soft pad, faded in and out: heard as an ad, not as the game.
  constexpr int kRate = 22050;
  constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 659.25};
  constexpr double kNoteSeconds = 0.22;
  const auto n = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> samples(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double noteT = std::fmod(t, kNoteSeconds);
    // The six steps repeat every 1.32 s: at t = 1.4, t / 0.22 gives step 6, and 6 % 6 is the first
    // note again.
    const double f = kNotes[static_cast<std::size_t>(t / kNoteSeconds) % std::size(kNotes)];
    const double pluck = std::exp(-noteT * 9.0) * std::sin(2 * std::numbers::pi * f * t);
    const double pad = 0.3 * std::sin(2 * std::numbers::pi * 261.63 * t) * (0.6 + 0.4 * std::sin(t * 2.0));
    // Rises over the first 0.3 s and falls over the last 0.5 s; the lower ramp wins where a short
    // clip has both.
    const double fade = std::min({1.0, t / 0.3, (seconds - t) / 0.5});
    samples[i] = static_cast<float>(0.35 * fade * (pluck + pad));
  }
  return AudioClip::FromSamples("audio ad", std::move(samples), kRate);
}

void AudioAdSdk::RequestAndPlay() {
  ++requests_;
  // The refusal uses up no turn of the result list, and the ad in progress goes on untouched.
  if (ad_) {
    Log::Warning("audioads: an ad is already playing; request refused");
    completed_.push_back(AudioAdPlaybackResult::Failed);
    return;
  }
  // Chosen before the load, so an ad that fails to load has used its turn too.
  pendingResult_ = NextResult();
  SimulatedAdRequest request{.network = kNetwork, .networkName = "Audio ads", .kind = kKind, .kindName = "Audio ad",
                             .unitId = Settings::Current().GetString("audioAds.adUnitId"),
                             .format = AdFormat::Audio};
  ad_ = SimulatedAdNetwork::Current().Load(request, [self = this](const SimulatedAdEvent& e) { self->OnNetworkEvent(e); });
}

void AudioAdSdk::OnNetworkEvent(const SimulatedAdEvent& e) {
  if (e.ad != ad_) return;
  auto& network = SimulatedAdNetwork::Current();
  switch (e.type) {
    case AdEventType::Loaded:
      // A chosen failure ends the ad before Show, so no jingle starts.
      if (pendingResult_ == AudioAdPlaybackResult::Failed) {
        Log::Info("audioads: the ad failed to play");
        Complete(AudioAdPlaybackResult::Failed);
        return;
      }
      network.Show(ad_);
      break;
    case AdEventType::Opened: {
      // Built when the first ad opens and kept for later ones, so the length setting is read once.
      if (!jingle_) jingle_ = MakeJingle(AdLengthSeconds());
      auto& backend = AudioBackend::Current();
      voice_ = backend.Play(jingle_, 0.8f, false);
      // The game's own sound may be paused meanwhile; the ad is heard all the same.
      if (voice_) backend.SetIgnoresPause(voice_, true);
      break;
    }
    case AdEventType::Closed:
      Complete(pendingResult_);
      break;
    case AdEventType::LoadFailed:
    case AdEventType::FailedToShow:
      Log::Info("audioads: no ad: " + e.error);
      Complete(AudioAdPlaybackResult::Failed);
      break;
    default:
      break;
  }
}

// Also ends an ad still loading, which has no voice yet. Stopped replaces the result chosen for
// it; with no ad nothing is queued.
void AudioAdSdk::StopAd() {
  if (!ad_) return;
  Complete(AudioAdPlaybackResult::Stopped);
}

void AudioAdSdk::EndVoice() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

void AudioAdSdk::Complete(AudioAdPlaybackResult result) {
  EndVoice();
  if (ad_) {
    // ad_ is zeroed before Destroy, so an event raised during that call fails the check in
    // OnNetworkEvent and cannot complete the ad twice.
    const AdId ad = std::exchange(ad_, 0);
    SimulatedAdNetwork::Current().Destroy(ad);
  }
  Log::Info(std::string("audioads: playback completed: ") + ToString(result));
  completed_.push_back(result);
}

void AudioAdSdk::EarlyFrame() {
  // Results reach the handlers from the frame loop, never inside the call that ended the ad.
  auto results = std::exchange(completed_, {});
  // The queue was emptied first, so a result a handler causes here waits for a later call.
  for (auto result : results) {
    // Copied for each result: a handler may add or remove handlers while it runs, and the change
    // counts from the next result on.
    auto handlers = handlers_;
    for (auto& [id, fn] : handlers) LogAndGoOn("audioads: playback handler", [&] { fn(result); });
  }
}

AudioAdPlaybackResult AudioAdSdk::NextResult() {
  const auto results = ResultsFromSettings();
  // The list is read anew for each ad while the index runs on: "finished, skipped" gives Finished,
  // Skipped, Finished for 0, 1, 2.
  return results[resultIndex_++ % results.size()];
}

int AudioAdSdk::AddPlaybackCompleted(PlaybackCompleted fn) {
  handlers_.emplace_back(++nextHandler_, std::move(fn));
  return nextHandler_;
}

void AudioAdSdk::RemovePlaybackCompleted(int id) {
  std::erase_if(handlers_, [id](auto& h) { return h.first == id; });
}
