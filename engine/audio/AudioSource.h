#pragma once
// AudioSource: plays a clip on its object. Play starts the clip from its beginning (stopping the last
// play); PlayOneShot adds an overlapping play that Stop leaves alone. Disabling or destroying the
// source stops its sound.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

class AudioClip;

class AudioSource final : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = false;
  /// Plays on while the listener pauses the game's audio (set before Play).
  bool ignoreListenerPause = false;

  [[nodiscard]] float volume() const noexcept { return volume_; }
  void SetVolume(float v);
  [[nodiscard]] bool loop() const noexcept { return loop_; }
  void SetLoop(bool loop);
  [[nodiscard]] bool mute() const noexcept { return mute_; }
  void SetMute(bool mute);

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  void Stop();
  /// The clip started by Play is still sounding (a paused listener does not end it).
  [[nodiscard]] bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDetaching() override;

 private:
  [[nodiscard]] float EffectiveVolume(float scale = 1.0f) const;
  void StopAll();
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  AudioVoice voice_ = 0;
  struct OneShot {
    AudioVoice voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};
