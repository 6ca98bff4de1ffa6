#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"

#include "engine/core/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"

void YandexMobileAdsBanner_Ovaro::Awake() {
  if (!Insatsh) Insatsh = this;
}

void YandexMobileAdsBanner_Ovaro::LoadBanner() {
  SimulatedAdNetwork::Current().Load({.network = "yandex", .networkName = "Yandex Mobile Ads", .kind = "banner",
                                      .kindName = "Banner", .unitId = YandexBannerId, .format = AdFormat::Banner},
                                     {});
}
