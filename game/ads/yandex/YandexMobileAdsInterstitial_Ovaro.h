#pragma once
// YandexMobileAdsInterstitial_Ovaro: the Yandex Mobile Ads interstitial adapter, the second network of ad
// type "3". It never loads on its own: Audience Network hands a failed load over to it, and every failure
// or dismissal here hands the interstitial back to Audience Network.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/yandex/YandexMobileAds.h"

class YandexMobileAdsInterstitial_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsInterstitial_Ovaro> Instash;

  /// False from the start of a load until it succeeds; a dismissal leaves it as it is.
  bool YandexInterLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexInterId;

  std::unique_ptr<yandex::InterstitialAdLoader> interstitialAdLoader;
  std::shared_ptr<yandex::Interstitial> interstitial;

  void Awake() override;
  void LoadInterstitial();
  void ShowInterstitial();
  [[nodiscard]] yandex::AdRequestConfiguration CreateAdRequest(const std::string& adUnitId) const;
  /// Waits 3 s of game time, then loads the Audience Network interstitial.
  Task FacebookInter();

  void HandleAdLoaded(std::shared_ptr<yandex::Interstitial> ad);
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdClicked();
  void HandleAdShown();
  void HandleAdFailedToShow(const std::string& message);
  void HandleImpression(const yandex::ImpressionData* data);
  void HandleAdDismissed();
  void DisplayMessage(const std::string& message);

 private:
  void DestroyHeldAd();
};
