#pragma once
// AudioBackend: what turns plays into sound. Each engine starts with SilentAudioBackend (headless: it
// keeps time and a record of what played); the window layer installs a device backend with Install.
// The engine's AudioSystem holds it.
#include <cstdint>
#include <memory>

class AudioClip;

using AudioVoice = std::uint64_t;  ///< 0 is "no voice"

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts the clip from its beginning; volume 0..1.
  virtual AudioVoice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  virtual void SetLoop(AudioVoice voice, bool loop) = 0;
  /// Playing or paused, not yet at its end and not stopped.
  [[nodiscard]] virtual bool IsPlaying(AudioVoice voice) const = 0;
  /// Holds (true) or resumes (false) every voice but those that ignore the pause.
  virtual void SetPaused(bool paused) = 0;
  /// A voice that ignores the pause goes on while every other voice is held (an audio ad over the game).
  virtual void SetIgnoresPause(AudioVoice voice, bool ignores) = 0;

  /// The running engine's backend (a SilentAudioBackend until one is installed).
  static AudioBackend& Current();
  /// Replaces the running engine's backend; voices of the old one are gone. nullptr puts a silent one back.
  static void Install(std::unique_ptr<AudioBackend> backend);
};
