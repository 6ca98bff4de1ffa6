#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"

#include "engine/core/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"


void YandexMobileAdsInterstitial_Ovaro::Awake() {
  if (!Instash) Instash = this;
}

// Until the network is wired in, a show only says what it was asked.
void YandexMobileAdsInterstitial_Ovaro::ShowInterstitial() { Log::Info("ads: YandexMobileAdsInterstitial_Ovaro.ShowInterstitial"); }

void YandexMobileAdsInterstitial_Ovaro::LoadInterstitial() {
  SimulatedAdNetwork::Current().Load({.network = "yandex", .networkName = "Yandex Mobile Ads", .kind = "interstitial",
                                      .kindName = "Interstitial", .unitId = YandexInterId, .format = AdFormat::FullScreen},
                                     {});
}
