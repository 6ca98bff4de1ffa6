#pragma once
// GoogleAdMob_Ovaro: the Google Mobile Ads adapter (interstitial, rewarded, app-open, banner).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GoogleAdMob_Ovaro : public Behaviour {
 public:
  static inline Ref<GoogleAdMob_Ovaro> Instash;

  bool InterReady = false;
  bool AppOpenReady = false;

  void Awake() override;
  void LoadGoogleads();
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void callOffAppopen();
};
