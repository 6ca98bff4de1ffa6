#pragma once
// YandexMobileAdsAppOpenAd_Ovaro: the Yandex Mobile Ads app-open adapter, and the one place where coming
// back to the game leads to an app-open ad: its own for ad type "3", Google's for "1" and "2". From its
// first load on an app-open ad is always loading or held: a dismissal or failed show loads the next at
// once, a failed load tries again 3 s later.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/yandex/YandexMobileAds.h"

class YandexMobileAdsAppOpenAd_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsAppOpenAd_Ovaro> Inasth;

  std::unique_ptr<yandex::AppOpenAdLoader> appOpenAdLoader;
  std::shared_ptr<yandex::AppOpenAd> appOpenAd;
  /// False from the start of a load until it succeeds.
  bool YandexAppopenLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexAppopenId;

  void Awake() override;
  void OnDestroy() override;
  void LoadAppOpenAd();
  /// Tests no switch: its callers do.
  void ShowAppOpenAd();
  /// The return-to-foreground decision, at each change the app-state observer reports.
  void HandleAppStateChanged(bool isInBackground);
  /// Waits 3 s of game time, then loads again.
  Task LoadAppopen();
  [[nodiscard]] yandex::AdRequestConfiguration CreateAdRequestConfiguration(const std::string& adUnitId) const;

  void HandleAdLoaded(std::shared_ptr<yandex::AppOpenAd> ad);
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdClicked();
  void HandleAdShown();
  void HandleAdFailedToShow(const std::string& message);
  void HandleImpression(const yandex::ImpressionData* data);
  void HandleAdDismissed();
  void DisplayMessage(const std::string& message);

 private:
  void DestroyHeldAd();
  int observerId_ = 0;
};
