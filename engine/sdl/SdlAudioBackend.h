#pragma once
// SdlAudioBackend: plays clips aloud through SDL_mixer, one mixer channel per voice. Clips are
// converted to the device's format on their first play and kept while the clip lives.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct MixerApi;

class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the default audio device, or returns nullptr with the reason logged ("sdl: ...") when
  /// there is none; the game then stays on the silent backend.
  static std::unique_ptr<SdlAudioBackend> Open();
  /// The same through `mixer`; a mixer library that could not be opened is logged ("audio: no sound
  /// mixer, ...") and gives nullptr, as a missing device does.
  static std::unique_ptr<SdlAudioBackend> Open(const MixerApi& mixer);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  AudioVoice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  /// Turning looping off lets the current pass finish; turning it on takes effect from the next Play
  /// (the mixer cannot extend a pass that is already under way).
  void SetLoop(AudioVoice voice, bool loop) override;
  [[nodiscard]] bool IsPlaying(AudioVoice voice) const override;
  void SetPaused(bool paused) override;
  void SetIgnoresPause(AudioVoice voice, bool ignores) override;

 private:
  SdlAudioBackend(const MixerApi& mixer, int frequency, std::uint16_t format, int channels);
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
  /// The mixer channel still playing `voice`, or -1.
  [[nodiscard]] int ChannelOf(AudioVoice voice) const;
  [[nodiscard]] double PlayedMs() const;

  struct Converted {
    std::weak_ptr<AudioClip> clip;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    double lengthMs = 0;
  };
  struct Voice {
    int channel;
    double startedMs;  // on the played-time clock, which stands still while paused
    double lengthMs;
    bool loop;
    bool ignoresPause = false;
  };
  const MixerApi& mix_;
  int frequency_;
  std::uint16_t format_;
  int channels_;
  std::unordered_map<const AudioClip*, Converted> chunks_;
  std::unordered_map<AudioVoice, Voice> voices_;
  std::vector<AudioVoice> channelVoice_;  // which voice each mixer channel plays
  AudioVoice next_ = 0;
  bool paused_ = false;
  std::uint64_t pausedAtTicks_ = 0;
  std::uint64_t pausedTotalTicks_ = 0;
};
