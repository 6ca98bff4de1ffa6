#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"

#include "engine/core/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"


void YandexMobileAdsRewardedAd_Ovaro::Awake() {
  if (!Inasth) Inasth = this;
}

// Until the network is wired in, a show only says what it was asked.
void YandexMobileAdsRewardedAd_Ovaro::ShowRewardedAd() { Log::Info("ads: YandexMobileAdsRewardedAd_Ovaro.ShowRewardedAd"); }

void YandexMobileAdsRewardedAd_Ovaro::LoadRewardedAd() {
  SimulatedAdNetwork::Current().Load({.network = "yandex", .networkName = "Yandex Mobile Ads", .kind = "rewarded",
                                      .kindName = "Rewarded", .unitId = YandexRewadadsId, .format = AdFormat::Rewarded},
                                     {});
}
