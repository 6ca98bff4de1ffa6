#pragma once
// YandexMobileAdsAppOpenAd_Ovaro: the Yandex Mobile Ads app-open adapter.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class YandexMobileAdsAppOpenAd_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsAppOpenAd_Ovaro> Inasth;

  bool YandexAppopenLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexAppopenId;

  void Awake() override;
  void LoadAppOpenAd();
  void ShowAppOpenAd();
};
