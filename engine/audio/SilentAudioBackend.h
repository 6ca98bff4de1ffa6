#pragma once
// SilentAudioBackend: plays nothing aloud but keeps each voice's time (real time: the frame clock's
// realtimeSinceStartup), so isPlaying ends when a clip would, and records every play for tests.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

class SilentAudioBackend : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;
    float volume;
    bool loop;
  };

  AudioVoice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  [[nodiscard]] bool IsPlaying(AudioVoice voice) const override;
  void SetPaused(bool paused) override;
  void SetIgnoresPause(AudioVoice voice, bool ignores) override;

  [[nodiscard]] bool paused() const noexcept { return paused_; }
  [[nodiscard]] const std::vector<PlayRecord>& played() const noexcept { return played_; }
  /// Voices playing now (paused ones included).
  [[nodiscard]] int playingCount() const;
  [[nodiscard]] float volumeOf(AudioVoice voice) const;

 private:
  struct Voice {
    double length;
    double started;  // on the audio clock, or on the real clock while it ignores the pause
    bool loop;
    float volume;
    bool ignoresPause = false;
  };
  [[nodiscard]] double Clock() const;
  [[nodiscard]] double ClockOf(const Voice& v) const;
  std::unordered_map<AudioVoice, Voice> voices_;
  std::vector<PlayRecord> played_;
  AudioVoice next_ = 0;
  bool paused_ = false;
  double pausedAt_ = 0;
  double pausedTotal_ = 0;
};
