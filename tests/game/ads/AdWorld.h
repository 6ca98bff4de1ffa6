#pragma once
// AdWorld: the facade and every network adapter on one persistent object, as the loading scene makes
// them, over the simulated ad network with loads that answer on the next frame and ads that stay on
// screen until a test closes them. Fill rules are set per network and kind.
#include <string>

#include "../config/StartupWorld.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "platform/ads/SimulatedAdNetwork.h"

class AdWorld {
 public:
  explicit AdWorld(const std::string& adtype = "1") {
    auto* go = GameObject::Create("AdManager");
    ads = go->AddComponent<AdManager_Ovaro>();
    google = go->AddComponent<GoogleAdMob_Ovaro>();
    fb = go->AddComponent<FBAdManager_Ovaro>();
    yandexInter = go->AddComponent<YandexMobileAdsInterstitial_Ovaro>();
    yandexReward = go->AddComponent<YandexMobileAdsRewardedAd_Ovaro>();
    yandexBanner = go->AddComponent<YandexMobileAdsBanner_Ovaro>();
    GameObject::Create("AppMetEvents")->AddComponent<AppMetEvents_Ovaro>();
    ads->showaAd = ads->PreLoad = ads->appopenshow = "true";
    ads->Adtype = adtype;
    google->AppOpenId = "google-app-open";
    google->InterstitialId = "google-inter";
    google->RewardedId = "google-rewarded";
    google->GoogleBannerid = "google-banner";
    fb->FBInterID = "audience-inter";
    fb->FBRewadID = "audience-rewarded";
    fb->FBBannerID = "audience-banner";
    yandexInter->YandexInterId = "yandex-inter";
    yandexReward->YandexRewadadsId = "yandex-rewarded";
    yandexBanner->YandexBannerId = "yandex-banner";
    for (const char* network : {"google", "audience", "yandex"})
      for (const char* kind : {"appOpen", "interstitial", "rewarded", "banner"}) {
        const std::string block = std::string("adNetwork.") + network + "." + kind;
        if (!Settings::Current().Has(block + ".fill")) continue;
        Settings::Current().Set(block + ".loadSeconds", 0.0);
        Settings::Current().Set(block + ".showSeconds", 100.0);
      }
    world.Run(0.05);
  }

  void SetFill(const std::string& network, const std::string& kind, const std::string& rule) {
    Settings::Current().Set("adNetwork." + network + "." + kind + ".fill", rule);
  }
  static SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Current(); }
  /// Loads of `kind` asked for since `since` (unscaled seconds), as "network@seconds-after-since".
  std::vector<std::pair<std::string, double>> LoadsSince(const std::string& kind, double since) const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& c : Network().calls())
      if (c.what == "load" && c.kind == kind && c.at >= since - 1e-9) out.emplace_back(c.network, c.at - since);
    return out;
  }

  StartupWorld world;
  AdManager_Ovaro* ads = nullptr;
  GoogleAdMob_Ovaro* google = nullptr;
  FBAdManager_Ovaro* fb = nullptr;
  YandexMobileAdsInterstitial_Ovaro* yandexInter = nullptr;
  YandexMobileAdsRewardedAd_Ovaro* yandexReward = nullptr;
  YandexMobileAdsBanner_Ovaro* yandexBanner = nullptr;
};
