#pragma once
// GoogleAdMob_Ovaro: the Google Mobile Ads adapter (interstitial, rewarded, app-open, banner).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GoogleAdMob_Ovaro : public Behaviour {
 public:
  static inline Ref<GoogleAdMob_Ovaro> Instash;

  bool InterReady = false;
  bool RewadReady = false;
  bool AppOpenReady = false;

  // Ad unit ids from the backend answer.
  std::string GoogleBannerid;
  std::string InterstitialId;
  std::string RewardedId;
  std::string AppOpenId;

  void Awake() override;
  void LoadGoogleads();
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void callOffAppopen();
  void ShowInterstitialAd();
  /// `placement` is the facade's placement text ("rt" or "dd").
  void ShowRewardedAd(const std::string& placement);
};
