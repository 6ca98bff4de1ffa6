#pragma once
// YandexMobileAdsRewardedAd_Ovaro: the Yandex Mobile Ads rewarded adapter, the second network of ad type "3".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class YandexMobileAdsRewardedAd_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsRewardedAd_Ovaro> Inasth;

  bool YandexRewadLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexRewadadsId;

  void Awake() override;
  /// Asks the network for an ad; what it answers is not handled yet.
  void LoadRewardedAd();
  void ShowRewardedAd();
};
