#pragma once
// engine/audio: sound clips, the AudioSource component that plays them, pausing all game audio at
// once (AudioListener), and the AudioBackend that turns plays into sound (silent when headless).
//
// AudioClip: decoded samples as floats in -1..1, interleaved by channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

class AudioClip {
 public:
  std::string name;
  int frequency = 44100;  ///< samples per second per channel
  int channels = 1;
  std::vector<float> samples;

  /// Seconds of sound.
  [[nodiscard]] double length() const;

  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency = 44100,
                                                int channels = 1);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                              int frequency = 44100, int channels = 1);
  /// PCM WAV (8, 16, 24 or 32-bit integer, or 32-bit float).
  static Result<std::shared_ptr<AudioClip>> FromWav(std::string name, const std::vector<std::uint8_t>& bytes);
  static Result<std::shared_ptr<AudioClip>> LoadWav(const std::string& path);
};
