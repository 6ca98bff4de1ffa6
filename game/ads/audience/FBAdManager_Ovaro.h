#pragma once
// FBAdManager_Ovaro: the Audience Network adapter. Loads its interstitial, rewarded video and banner,
// shows the full-screen ones when the facade asks, shows the banner as soon as it loads, reports its
// steps as "FaceBook" events and pays a rewarded video through the reward dispatch when it closes.
// It carries most of the mediation: a failed load goes to the other network of the facade's Adtype
// after 3 s (Google for "1" and "2", Yandex for "3"), and a close reloads the first network at once.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/AudienceNetwork.h"
#include "platform/analytics/AnalyticsService.h"

class FBAdManager_Ovaro : public Behaviour {
 public:
  static inline Ref<FBAdManager_Ovaro> Instash;
  /// Parameters of the "FaceBook" event; every report adds its key, so later reports carry the earlier keys.
  static inline EventParameters eventParameters;

  std::unique_ptr<AudienceNetwork::InterstitialAd> interstitialAd;
  std::unique_ptr<AudienceNetwork::RewardedVideoAd> rewardedVideoAd;
  std::unique_ptr<AudienceNetwork::AdView> adView;

  /// Change only when a load reports: true on success, false on failure.
  bool FBInterLoaded = false;
  bool FBRewadLoaded = false;

  // Placement ids from the backend answer.
  std::string FBBannerID;
  std::string FBInterID;
  std::string FBRewadID;
  /// Placement text of the rewarded request being shown; "" for none.
  std::string RewardType;

  void Awake() override;
  void OnDestroy() override;

  void FBLoadsads();
  void LoadInterstitial();
  void LoadRewardedVideo();
  void callbanner();
  void LoadBanner();
  void ShowInterstitial();
  void ShowRewardedVideo(const std::string& rt);
  void RewardNow();

  // The hand-overs and the window after a close, game time.
  Task loadgoogleinter();
  Task loadYandexinter();
  Task loadgooglerewad();
  Task loadYandexrewad();
  Task loadGooleBanner();
  Task loadYandexBanner();
  Task callappopentrue();

 private:
  static void Report(const std::string& key);
  Task CallBannerLater();
};
