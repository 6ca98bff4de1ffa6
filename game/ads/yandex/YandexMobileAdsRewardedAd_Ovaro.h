#pragma once
// YandexMobileAdsRewardedAd_Ovaro: the Yandex Mobile Ads rewarded adapter, the second network of ad type
// "3". Loads only when Audience Network hands a failed load over; hands the kind back after a failure or a
// dismissal. Only the network's reward event pays, through the facade's reward dispatch.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/yandex/YandexMobileAds.h"

class YandexMobileAdsRewardedAd_Ovaro : public Behaviour {
 public:
  static inline Ref<YandexMobileAdsRewardedAd_Ovaro> Inasth;

  /// False from the start of a load until it succeeds; a dismissal leaves it as it is.
  bool YandexRewadLoad = false;
  /// Ad unit id from the backend answer.
  std::string YandexRewadadsId;

  std::unique_ptr<yandex::RewardedAdLoader> rewardedAdLoader;
  std::shared_ptr<yandex::RewardedAd> rewardedAd;

  void Awake() override;
  void LoadRewardedAd();
  /// Takes no placement text: this network is not told where the ad was asked for.
  void ShowRewardedAd();
  [[nodiscard]] yandex::AdRequestConfiguration CreateAdRequest(const std::string& adUnitId) const;
  /// Waits 3 s of game time, then loads the Audience Network rewarded video.
  Task FacebookRewadcall();

  void HandleAdLoaded(std::shared_ptr<yandex::RewardedAd> ad);
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdClicked();
  void HandleAdShown();
  void HandleAdFailedToShow(const std::string& message);
  void HandleImpression(const yandex::ImpressionData* data);
  void HandleAdDismissed();
  void HandleRewarded(const yandex::Reward& reward);
  void DisplayMessage(const std::string& message);

 private:
  void DestroyHeldAd();
};
