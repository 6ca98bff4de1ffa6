#pragma once
// AudioSystem: the engine module that owns what turns plays into sound (the audio backend) and the
// listener's pause. An engine starts with a SilentAudioBackend, unpaused; the window layer installs a
// device backend into the engine it plays for. Both go with their engine: a pause or a backend left
// by one engine never holds or plays the next one's sounds.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

class AudioSystem : public EngineSystem {
 public:
  /// The running engine's audio (made with its first use).
  static AudioSystem& Current();
  AudioSystem();

  [[nodiscard]] AudioBackend& backend() const noexcept { return *backend_; }
  /// Replaces the backend; voices of the old one are gone. nullptr puts a silent one back.
  void Install(std::unique_ptr<AudioBackend> backend);

  [[nodiscard]] bool paused() const noexcept { return paused_; }
  /// Holds (true) or resumes (false) every voice but those that ignore the pause.
  void SetPaused(bool paused);

 private:
  std::unique_ptr<AudioBackend> backend_;
  bool paused_ = false;
};
