#pragma once
// FBAdManager_Ovaro: the Audience Network adapter.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FBAdManager_Ovaro : public Behaviour {
 public:
  static inline Ref<FBAdManager_Ovaro> Instash;

  bool FBInterLoaded = false;
  bool FBRewadLoaded = false;

  // Ad unit ids from the backend answer.
  std::string FBBannerID;
  std::string FBInterID;
  std::string FBRewadID;

  void Awake() override;
  void FBLoadsads();
  void LoadInterstitial();
  void LoadRewardedVideo();
  void ShowInterstitial();
  void ShowRewardedVideo(const std::string& placement);
};
