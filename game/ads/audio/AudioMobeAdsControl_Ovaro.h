#pragma once
// AudioMobeAdsControl_Ovaro: picks one of the three audio-ad drivers from the backend's switches and
// the VPN state, activates its object and starts its first request.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsService.h"

class AudioMobeAdsControl_Ovaro : public Behaviour {
 public:
  static inline Ref<AudioMobeAdsControl_Ovaro> inastsh;
  /// The objects of the organic, marketing and rewarded-marketing drivers.
  Ref<GameObject> organic, Marketing, MarketingREWD;
  /// The "Audioads" event's map; never emptied.
  static inline EventParameters eventParameters;

  enum class Driver { None, Marketing, Organic, MarketingRewarded };
  /// The first row that matches the switches (audio ads on), or None.
  [[nodiscard]] static Driver Choose(const std::string& showType, const std::string& rewarded, bool vpnOn);

  void Awake() override;
  /// Reports "Audioads" and activates the chosen driver's object.
  void OnAudioMobe();
  /// Starts the first request of the chosen driver.
  void ShoWads();
  /// Stops the marketing or the organic driver.
  void StopAd();

 private:
  [[nodiscard]] static Driver Chosen();
};
