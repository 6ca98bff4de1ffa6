#pragma once
// engine/audio: sound clips, the AudioSource component that plays them, pausing all game audio at
// once (AudioListener), and the AudioBackend that turns plays into sound (silent when headless).
//
// AudioClip: decoded samples as floats in -1..1, interleaved by channel. A deferred clip makes its
// samples only when they are first read through Samples(), which its first play does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

class AudioClip {
 public:
  std::string name;
  int frequency = 44100;  ///< samples per second per channel
  int channels = 1;
  /// Seconds of sound (made first in a deferred clip).
  [[nodiscard]] double length() const;
  /// The samples, made first in a deferred clip not yet looked at.
  [[nodiscard]] const std::vector<float>& Samples() const;
  /// False for a deferred clip until its samples are first asked for.
  [[nodiscard]] bool made() const noexcept { return !make_; }

  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency = 44100,
                                                int channels = 1);
  /// A clip whose samples `make` gives the first time they are asked for: a sound never played costs
  /// neither the time to make it nor the memory to hold it.
  static std::shared_ptr<AudioClip> Deferred(std::string name, std::function<std::vector<float>()> make,
                                             int frequency = 44100, int channels = 1);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                              int frequency = 44100, int channels = 1);
  /// PCM WAV (8, 16, 24 or 32-bit integer, or 32-bit float).
  static Result<std::shared_ptr<AudioClip>> FromWav(std::string name, const std::vector<std::uint8_t>& bytes);
  static Result<std::shared_ptr<AudioClip>> LoadWav(const std::string& path);

 private:
  // Read only through Samples(): a deferred clip's stay empty until that first look makes them.
  mutable std::vector<float> samples_;
  mutable std::function<std::vector<float>()> make_;
};
