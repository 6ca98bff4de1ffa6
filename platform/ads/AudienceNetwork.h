#pragma once
// AudienceNetwork: the stand-in for the Audience Network SDK, with exactly the operations the game's
// adapter calls: initialise and is-initialised; an interstitial, a rewarded video and a 50-dp banner
// view, each with one handler per event (setting a handler replaces the one before), registered with
// a scene object before it loads; load, show, dispose. Ads come from the simulated ad network
// (network "audience"). Events reach the handlers on the main thread, and only while the object the
// ad was registered with is alive, as the SDK delivers them through that object.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "platform/ads/SimulatedAdNetwork.h"

class GameObject;

namespace AudienceNetwork {

class AudienceNetworkAds {
 public:
  static void Initialize();
  [[nodiscard]] static bool IsInitialized();
};

/// What the three ad objects share: registering, loading, disposing.
class AdObject {
 public:
  /// The scene object whose frames deliver this ad's events.
  void Register(GameObject* owner);
  void LoadAd();
  /// Loaded and not yet shown or disposed.
  [[nodiscard]] bool IsValid() const;
  void Dispose();
  virtual ~AdObject();
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

 protected:
  AdObject(std::string placementId, std::string kind, std::string kindName, AdFormat format);
  virtual void OnEvent(const SimulatedAdEvent& e) = 0;
  SimulatedAdRequest request_;
  AdId id_ = 0;
  Ref<GameObject> owner_;
  bool registered_ = false;
};

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(std::string placementId);
  std::function<void()> InterstitialAdDidLoad;
  std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
  std::function<void()> InterstitialAdWillLogImpression;
  std::function<void()> InterstitialAdDidClick;
  std::function<void()> InterstitialAdDidClose;
  /// False when nothing is loaded (nothing shows then).
  bool Show();

 private:
  void OnEvent(const SimulatedAdEvent& e) override;
};

class RewardedVideoAd : public AdObject {
 public:
  explicit RewardedVideoAd(std::string placementId);
  std::function<void()> RewardedVideoAdDidLoad;
  std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
  std::function<void()> RewardedVideoAdWillLogImpression;
  std::function<void()> RewardedVideoAdDidClick;
  std::function<void()> RewardedVideoAdDidClose;
  /// The network's server confirmed the reward (the video played to its end).
  std::function<void()> RewardedVideoAdDidSucceed;
  /// The reward was not confirmed (closed early, or no answer from the server).
  std::function<void()> RewardedVideoAdDidFail;
  bool Show();

 private:
  void OnEvent(const SimulatedAdEvent& e) override;
};

enum class AdSize { BANNER_HEIGHT_50 };
enum class AdPosition { TOP, BOTTOM };

class AdView : public AdObject {
 public:
  AdView(std::string placementId, AdSize size);
  std::function<void()> AdViewDidLoad;
  std::function<void(const std::string& error)> AdViewDidFailWithError;
  std::function<void()> AdViewWillLogImpression;
  std::function<void()> AdViewDidClick;
  /// Shows the loaded banner at `position`; false when nothing is loaded.
  bool Show(AdPosition position);

 private:
  void OnEvent(const SimulatedAdEvent& e) override;
};

}  // namespace AudienceNetwork
