#pragma once
// AudioAdSdk: the stand-in for the audio-ad SDK. A request loads an audio ad from the simulated ad
// network ("audiomob" / "audio") and plays it at once: a short jingle made at start, heard through the
// game's audio even while the game's own sound is paused. When it ends, every subscribed handler gets
// the playback result, in a later frame on the main thread.
//
// Settings: "audioAds.adUnitId" (an empty one fails every load), and "audioAds.results", the result of
// each played ad in turn, repeating: "finished", "skipped", "canceled", "stopped" or "failed" (a failed
// one is not played). The network's "adNetwork.audiomob.audio" block sets fill, load time and length.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "platform/ads/SimulatedAdNetwork.h"

class AudioClip;

enum class AudioAdPlaybackResult { Finished, Skipped, Stopped, Canceled, Failed };
const char* ToString(AudioAdPlaybackResult result);
/// The results of a comma-separated list ("finished, skipped"); words that name none go to `unknown`.
std::vector<AudioAdPlaybackResult> ParseAudioAdResults(const std::string& text, std::vector<std::string>* unknown);

class AudioAdSdk : public EngineSystem {
 public:
  using PlaybackCompleted = std::function<void(AudioAdPlaybackResult)>;

  /// The SDK of the running engine.
  static AudioAdSdk& Current();

  /// Requests an ad and plays it as soon as it is loaded. A request while one plays is refused with Failed.
  void RequestAndPlay();
  /// Stops the ad that plays (or is being loaded); its handlers get Stopped.
  void StopAd();
  [[nodiscard]] bool playing() const { return voice_ != 0; }
  [[nodiscard]] int requests() const { return requests_; }

  int AddPlaybackCompleted(PlaybackCompleted fn);
  void RemovePlaybackCompleted(int id);

  /// After the simulated network, whose events end an ad.
  [[nodiscard]] int Order() const override { return 60; }
  void EarlyFrame() override;

  /// The jingle an ad plays, `seconds` long.
  static std::shared_ptr<AudioClip> MakeJingle(double seconds);

 private:
  void OnNetworkEvent(const SimulatedAdEvent& e);
  void Complete(AudioAdPlaybackResult result);
  AudioAdPlaybackResult NextResult();
  void EndVoice();

  AdId ad_ = 0;
  AudioVoice voice_ = 0;
  AudioAdPlaybackResult pendingResult_ = AudioAdPlaybackResult::Finished;
  std::size_t resultIndex_ = 0;
  int requests_ = 0;
  int nextHandler_ = 0;
  std::vector<std::pair<int, PlaybackCompleted>> handlers_;
  std::vector<AudioAdPlaybackResult> completed_;
  std::shared_ptr<AudioClip> jingle_;
};
