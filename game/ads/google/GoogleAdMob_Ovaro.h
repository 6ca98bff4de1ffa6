#pragma once
// GoogleAdMob_Ovaro: the Google Mobile Ads adapter. Loads the app-open, rewarded, interstitial and banner
// ads with the backend's unit ids, shows them when the facade or the loading scene asks, reports each
// step as a "GoogleAds" event and starts the reward dispatch when a rewarded ad pays. A failed
// interstitial, rewarded or banner load hands the kind to Audience Network after 3 s; a failed app-open
// load and every failed show retry here after 3 s.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/ads/GoogleMobileAds.h"
#include "platform/analytics/AnalyticsService.h"

class GoogleAdMob_Ovaro : public Behaviour {
 public:
  static inline Ref<GoogleAdMob_Ovaro> Instash;
  /// Parameters of the "GoogleAds" event; every report adds its key, so later reports carry the earlier keys.
  static inline EventParameters eventParameters;

  std::shared_ptr<GoogleMobileAds::AppOpenAd> appOpenAd;
  std::shared_ptr<GoogleMobileAds::InterstitialAd> _interstitialAd;
  std::shared_ptr<GoogleMobileAds::RewardedAd> _rewardedAd;
  std::unique_ptr<GoogleMobileAds::BannerView> _bannerView;
  std::vector<std::string> deviceIds{"SIMULATOR"};

  /// True after the first app-open ad loaded; never false again.
  bool AppOpenReady = false;
  bool InterReady = false;
  bool RewadReady = false;
  /// False while one of the game's full-screen ads shows and shortly after, and in the windows that
  /// the next-level, retry, skip and added-seconds paths open.
  bool AppShow = true;

  // Ad unit ids from the backend answer.
  std::string GoogleBannerid;
  std::string InterstitialId;
  std::string RewardedId;
  std::string AppOpenId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadGoogleads();
  void LoadAppOpenAd();
  void LoadRewardedAd();
  void LoadLoadInterstitialAd();
  void LoadBanner();
  void ShowAppOpenAd();
  void ShowInterstitialAd();
  /// `rt` is the facade's placement text ("rt" or "dd").
  void ShowRewardedAd(const std::string& rt);
  /// Starts the reward dispatch on the facade.
  void Rewad(const std::string& rt);
  void callOffAppopen();
  /// Waits 1.7 s, AppShow false, waits 2 s, AppShow true (game time).
  Task callappopentrue2();
  /// Waits 1.5 s, AppShow true.
  Task callappopentrue();

  // The 3-s retries and hand-overs, game time.
  Task LoadAppopenfail();
  Task LoadIntersialfail();
  Task LoadRewadsfail();
  Task LoadFacebokkinter();
  Task LoadFacebokk();
  Task loadfacebookbanner();

 private:
  static void Report(const std::string& key);
  void RegisterAppOpenHandlers();
  void RegisterInterstitialHandlers();
  void RegisterRewardedHandlers();
  void RegisterBannerHandlers();
};
