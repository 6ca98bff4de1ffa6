/*
 * Offers interstitials, rewarded videos and banners through an SDK-like interface on top of the
 * simulated ad network. An object is registered with a game object, LoadAd requests an ad and
 * keeps its id, and Show succeeds only once that ad is loaded. Events come back through the
 * listener in LoadAd to the OnEvent of the concrete type, which turns them into the handlers set
 * on the object. Each object owns its ad: loading again or disposing destroys the one it holds.
 */
#include "platform/ads/AudienceNetwork.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace AudienceNetwork {
namespace {
bool g_initialized = false;  // a phone's SDK is initialised once for the app's process

// Null without a running engine or without the network system, so Dispose and IsValid can still be
// called then.
SimulatedAdNetwork* Network() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<SimulatedAdNetwork>() : nullptr;
}

// The handler is copied first: the adapter may release the ad object (and its handlers) from inside it.
template <class... Args, class... Given>
void Call(std::function<void(Args...)> handler, Given&&... args) {
  if (handler) handler(std::forward<Given>(args)...);
}
}  // namespace

void AudienceNetworkAds::Initialize() { g_initialized = true; }
bool AudienceNetworkAds::IsInitialized() { return g_initialized; }

AdObject::AdObject(std::string placementId, std::string kind, std::string kindName, AdFormat format)
    : request_{.network = "audience", .networkName = "Audience Network", .kind = std::move(kind),
               .kindName = std::move(kindName), .unitId = std::move(placementId), .format = format} {}

AdObject::~AdObject() { Dispose(); }

void AdObject::Register(GameObject* owner) {
  owner_ = owner;
  // Registering null switches event delivery off: the listener in LoadAd checks this flag before
  // passing anything on.
  registered_ = owner != nullptr;
}

void AdObject::LoadAd() {
  auto& network = SimulatedAdNetwork::Current();
  // An id of 0 means no ad is held. The earlier ad is destroyed first, because its id is
  // overwritten below and could not be reached afterwards.
  if (id_) network.Destroy(id_);
  // The ad object forgets its ad when it goes, so the listener never outlives it.
  id_ = network.Load(request_, [this](const SimulatedAdEvent& e) {
    // Events travel through the registered object: without it alive, they reach no one.
    if (!registered_ || !owner_) return;
    OnEvent(e);
  });
}

bool AdObject::IsValid() const {
  auto* network = Network();
  // Needs an ad, a running network and that network's word that the ad has loaded; an ad still
  // loading is not valid.
  return id_ && network && network->IsLoaded(id_);
}

void AdObject::Dispose() {
  if (auto* network = Network(); network && id_) network->Destroy(id_);
  // Cleared so that a second call, such as the destructor's after an explicit Dispose, destroys
  // nothing.
  id_ = 0;
}

InterstitialAd::InterstitialAd(std::string placementId)
    : AdObject(std::move(placementId), "interstitial", "Interstitial", AdFormat::FullScreen) {}

bool InterstitialAd::Show() {
  // IsValid has also found a network by now, which the call to Current below relies on.
  if (!IsValid()) return false;
  SimulatedAdNetwork::Current().Show(id_);
  return true;
}

void InterstitialAd::OnEvent(const SimulatedAdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded: Call(InterstitialAdDidLoad); break;
    case AdEventType::LoadFailed: Call(InterstitialAdDidFailWithError, e.error); break;
    case AdEventType::Impression: Call(InterstitialAdWillLogImpression); break;
    case AdEventType::Clicked: Call(InterstitialAdDidClick); break;
    case AdEventType::Closed: Call(InterstitialAdDidClose); break;
    // Only logged: no handler is called for an interstitial that failed to show.
    case AdEventType::FailedToShow: Log::Warning("ads: Audience Network interstitial did not show: " + e.error); break;
    default: break;
  }
}

RewardedVideoAd::RewardedVideoAd(std::string placementId)
    : AdObject(std::move(placementId), "rewarded", "Rewarded video", AdFormat::Rewarded) {}

bool RewardedVideoAd::Show() {
  if (!IsValid()) return false;
  SimulatedAdNetwork::Current().Show(id_);
  return true;
}

void RewardedVideoAd::OnEvent(const SimulatedAdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded: Call(RewardedVideoAdDidLoad); break;
    case AdEventType::LoadFailed: Call(RewardedVideoAdDidFailWithError, e.error); break;
    case AdEventType::Impression: Call(RewardedVideoAdWillLogImpression); break;
    case AdEventType::Clicked: Call(RewardedVideoAdDidClick); break;
    case AdEventType::RewardEarned: Call(RewardedVideoAdDidSucceed); break;
    case AdEventType::Closed: {
      // The server answers before the video's close; a close before the end is not confirmed.
      auto close = RewardedVideoAdDidClose;
      // The close handler was copied above because the fail handler may release this object, after
      // which its members must not be read. An early close thus calls DidFail and then DidClose; a
      // full view has its DidSucceed from the RewardEarned event and gets only DidClose here.
      if (!e.rewardEarned) Call(RewardedVideoAdDidFail);
      Call(std::move(close));
      break;
    }
    case AdEventType::FailedToShow: Log::Warning("ads: Audience Network rewarded video did not show: " + e.error); break;
    default: break;
  }
}

// The requested size is ignored: a banner always gets the measurements set below.
AdView::AdView(std::string placementId, AdSize) : AdObject(std::move(placementId), "banner", "Banner", AdFormat::Banner) {
  // BuildBannerAd reads a width of 0 as edge to edge, and at two canvas units per dp the 50 dp
  // height becomes 100 units.
  request_.bannerWidthDp = 0;  // the 50-dp banner spans the screen's width
  request_.bannerHeightDp = 50;
}

// The position is ignored too, since the strip is anchored to the bottom edge.
bool AdView::Show(AdPosition) {
  if (!IsValid()) return false;
  SimulatedAdNetwork::Current().ShowBanner(id_);
  return true;
}

void AdView::OnEvent(const SimulatedAdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded: Call(AdViewDidLoad); break;
    case AdEventType::LoadFailed: Call(AdViewDidFailWithError, e.error); break;
    case AdEventType::Impression: Call(AdViewWillLogImpression); break;
    case AdEventType::Clicked: Call(AdViewDidClick); break;
    // Other events, a failed show among them, are dropped for banners without a log line.
    default: break;
  }
}

}  // namespace AudienceNetwork
