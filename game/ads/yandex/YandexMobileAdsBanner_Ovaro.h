#pragma once
// YandexMobileAdsBanner_Ovaro: the Yandex Mobile Ads banner adapter.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class YandexMobileAdsBanner_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsBanner_Ovaro> Insatsh;

  /// Ad unit id from the backend answer.
  std::string YandexBannerId;

  void Awake() override;
  /// Asks the network for an ad; what it answers is not handled yet.
  void LoadBanner();
};
