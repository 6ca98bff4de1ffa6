#pragma once
// YandexMobileAdsInterstitial_Ovaro: the Yandex Mobile Ads interstitial adapter, the second network of ad type "3".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class YandexMobileAdsInterstitial_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsInterstitial_Ovaro> Instash;

  bool YandexInterLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexInterId;

  void Awake() override;
  /// Asks the network for an ad; what it answers is not handled yet.
  void LoadInterstitial();
  void ShowInterstitial();
};
