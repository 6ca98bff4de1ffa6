#pragma once
// The three audio-ad drivers: each requests an audio ad on its own timer, pauses the game's sound while
// the ad plays and starts its countdown to the next one when the ad ends. They differ only in the keys
// of their "AoudioMobe" events, their timings and the organic driver's limits, held in a DriverKind.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/audio/AudioAdSdk.h"
#include "platform/analytics/AnalyticsService.h"

class AudioAdsDriver_Ovaro : public Behaviour {
 public:
  struct DriverKind {
    const char* requestKey;
    const char* playedKey;
    const char* failedKey;
    double firstRequestSeconds;  ///< after ShoWads
    double countdownDelaySeconds;  ///< after a played ad, before the countdown runs
    bool organic;  ///< random 120-134 s countdowns, three timer-driven requests, three retries
  };

  EventParameters eventParameters;
  float Timer = 0;
  bool set = false, Countinue = false;
  int fail = 0;
  int count = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  /// The first request: waits, then asks for an ad while audio ads are still on.
  Task call();
  void Adscall();
  /// A request when the countdown has run out.
  void callasd();
  void OnAdPlaybackCompleted(AudioAdPlaybackResult result);
  /// Starts the countdown after the driver's delay.
  Task asasD();
  /// Asks for an ad again 10 s after a failure.
  Task faildcall();
  void Stopads();

  [[nodiscard]] virtual const DriverKind& Kind() const = 0;

 private:
  void Request(bool timerDriven);
  [[nodiscard]] float Countdown() const;
  int handler_ = 0;
};

class MarketingAudioAdsCallback_Ovaro : public AudioAdsDriver_Ovaro {
 public:
  static inline Ref<MarketingAudioAdsCallback_Ovaro> instash;
  void Awake() override;
  [[nodiscard]] const DriverKind& Kind() const override;
};

class MarketingAudioAdsCallbacKREWD_Ovaro : public AudioAdsDriver_Ovaro {
 public:
  static inline Ref<MarketingAudioAdsCallbacKREWD_Ovaro> instash;
  void Awake() override;
  [[nodiscard]] const DriverKind& Kind() const override;
};

class OrganicAudioAdsCallback_Ovaro : public AudioAdsDriver_Ovaro {
 public:
  static inline Ref<OrganicAudioAdsCallback_Ovaro> instash;
  void Awake() override;
  [[nodiscard]] const DriverKind& Kind() const override;
};
