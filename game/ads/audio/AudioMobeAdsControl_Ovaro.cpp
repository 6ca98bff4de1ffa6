#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"

void AudioMobeAdsControl_Ovaro::Awake() {
  if (!inastsh) inastsh = this;
}

void AudioMobeAdsControl_Ovaro::OnAudioMobe() {}
void AudioMobeAdsControl_Ovaro::ShoWads() {}
