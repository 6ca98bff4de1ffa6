#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"

void YandexMobileAdsAppOpenAd_Ovaro::Awake() {
  if (!Inasth) Inasth = this;
}

void YandexMobileAdsAppOpenAd_Ovaro::LoadAppOpenAd() {}
void YandexMobileAdsAppOpenAd_Ovaro::ShowAppOpenAd() {}
