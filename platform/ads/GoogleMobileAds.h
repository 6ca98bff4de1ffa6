#pragma once
// GoogleMobileAds: the stand-in for the Google Mobile Ads SDK, with exactly the operations the game's
// adapter calls: initialise (completion lists the mediation adapters' states), the request
// configuration, loading app-open / interstitial / rewarded ads by unit id, can-show, show (rewarded
// with its reward callback), destroy, and a banner view at the bottom with its load and events.
// Ads come from the simulated ad network (network "google"); every callback runs on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/SdkEvent.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace GoogleMobileAds {

struct AdError {
  std::string message;
  [[nodiscard]] const std::string& GetMessage() const { return message; }
};
using LoadAdError = AdError;

/// What an impression earned: Value in micros of CurrencyCode.
struct AdValue {
  std::int64_t Value = 0;
  std::string CurrencyCode;
};

struct Reward {
  std::string Type = "reward";
  double Amount = 1;
};

struct AdRequest {};

enum class TagForChildDirectedTreatment { Unspecified, True, False };
struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  std::vector<std::string> TestDeviceIds;
};

enum class AdapterState { NotReady, Ready };
struct AdapterStatus {
  AdapterState InitializationState = AdapterState::NotReady;
  std::string Description;
};
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
  [[nodiscard]] const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters; }
};

class MobileAds {
 public:
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  [[nodiscard]] static const RequestConfiguration& GetRequestConfiguration();
  /// Completes on a later frame, with the state of each mediation adapter.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

enum class ScreenOrientation { Portrait, Landscape };

/// What the three full-screen kinds share: their events, can-show and destroy.
class FullScreenAd {
 public:
  SdkEvent<const AdValue&> OnAdPaid;
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<> OnAdClicked;
  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdFullScreenContentClosed;
  SdkEvent<const AdError&> OnAdFullScreenContentFailed;

  /// Loaded, not yet shown and not destroyed.
  [[nodiscard]] bool CanShowAd() const;
  /// Forgets the ad; none of its events arrive after this.
  void Destroy();
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

 protected:
  FullScreenAd() = default;
  void Dispatch(const SimulatedAdEvent& e);
  /// Loads on the simulated network; `done` gets the ad or the error once the network answers.
  template <class T>
  static void LoadKind(SimulatedAdRequest request, std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done);
  void ShowNow();

  AdId id_ = 0;
  std::function<void(const Reward&)> onReward_;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  void Show();
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
  /// `onUserEarnedReward` runs when the countdown has run out, before the ad closes.
  void Show(std::function<void(const Reward&)> onUserEarnedReward);
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request, LoadCallback done);
  void Show();
};

struct AdSize {
  float width = 320, height = 50;  ///< dp
  static AdSize Banner() { return {}; }
};
enum class AdPosition { Top, Bottom };

/// A banner view: shows each ad it loads at its position; a failed load keeps the last ad on screen,
/// and a new LoadAd replaces a request still on its way.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  SdkEvent<> OnBannerAdLoaded;
  SdkEvent<const LoadAdError&> OnBannerAdLoadFailed;
  SdkEvent<const AdValue&> OnAdPaid;
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<> OnAdClicked;
  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdFullScreenContentClosed;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  /// Describes the ad on show: "" before the first successful load.
  [[nodiscard]] std::string GetResponseInfo() const;

 private:
  void OnEvent(AdId id, const SimulatedAdEvent& e);
  std::string unitId_;
  AdSize size_;
  std::vector<AdId> loading_;
  AdId shown_ = 0;
  bool hidden_ = false;
};

}  // namespace GoogleMobileAds
