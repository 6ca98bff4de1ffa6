#pragma once
// AudioMobeAdsControl_Ovaro: picks and starts the audio-ad driver the backend chose.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioMobeAdsControl_Ovaro : public Behaviour {
 public:
  static inline Ref<AudioMobeAdsControl_Ovaro> inastsh;

  void Awake() override;
  /// Activates the chosen audio-ad driver.
  void OnAudioMobe();
  /// Starts the first request of the chosen driver.
  void ShoWads();
};
