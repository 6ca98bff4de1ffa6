/*
 * Maps the Google Mobile Ads calls onto SimulatedAdNetwork: a load becomes a request with a
 * listener, and the events that listener receives are raised as the SDK's own. A loaded
 * full-screen ad belongs to the caller, and its destructor makes the network forget it. A banner
 * view keeps ids instead, those still loading and the one shown, and swaps them as answers arrive.
 * Teardown looks the network up through Network(), which copes with a missing engine, while
 * loading and showing go through SimulatedAdNetwork::Current().
 */
#include "platform/ads/GoogleMobileAds.h"

#include <algorithm>
#include <utility>

namespace GoogleMobileAds {
namespace {
// The SDK's request configuration is the app's, as a phone's SDK keeps it for the whole process.
RequestConfiguration& Configuration() {
  static RequestConfiguration configuration;
  return configuration;
}

SimulatedAdRequest Request(const std::string& kind, const std::string& kindName, const std::string& unitId, AdFormat format) {
  return {.network = "google", .networkName = "Google Mobile Ads", .kind = kind, .kindName = kindName,
          .unitId = unitId, .format = format};
}

// Gives null when no engine is running, so an ad the game still holds after the engine has gone
// can be queried or destroyed.
SimulatedAdNetwork* Network() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<SimulatedAdNetwork>() : nullptr;
}
}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) { Configuration() = configuration; }
const RequestConfiguration& MobileAds::GetRequestConfiguration() { return Configuration(); }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  SimulatedAdNetwork::Current().Post([done = std::move(onComplete)] {
    InitializationStatus status;
    status.adapters["com.google.android.gms.ads.MobileAds"] = {AdapterState::Ready, "Simulated ad network"};
    if (done) done(status);
  });
}

bool FullScreenAd::CanShowAd() const {
  auto* network = Network();
  return id_ && network && network->IsLoaded(id_);
}

// Clearing the id makes a second call, such as the destructor's after an explicit Destroy, do
// nothing.
void FullScreenAd::Destroy() {
  if (auto* network = Network(); network && id_) network->Destroy(id_);
  id_ = 0;
}

FullScreenAd::~FullScreenAd() { Destroy(); }

// An ad that is not loaded or was already shown is refused by the network with FailedToShow, which
// Dispatch raises as OnAdFullScreenContentFailed.
void FullScreenAd::ShowNow() {
  if (id_) SimulatedAdNetwork::Current().Show(id_);
}

void FullScreenAd::Dispatch(const SimulatedAdEvent& e) {
  switch (e.type) {
    case AdEventType::Opened: OnAdFullScreenContentOpened(); break;
    case AdEventType::Impression: OnAdImpressionRecorded(); break;
    case AdEventType::Paid: OnAdPaid(AdValue{e.valueMicros, e.currency}); break;
    case AdEventType::Clicked: OnAdClicked(); break;
    case AdEventType::RewardEarned:
      if (onReward_) onReward_(Reward{});
      break;
    case AdEventType::Closed: OnAdFullScreenContentClosed(); break;
    case AdEventType::FailedToShow: OnAdFullScreenContentFailed(AdError{e.error}); break;
    // The listener in LoadKind answers these two itself and returns before it reaches Dispatch.
    case AdEventType::Loaded:
    case AdEventType::LoadFailed: break;
  }
}

template <class T>
void FullScreenAd::LoadKind(SimulatedAdRequest request,
                            std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done) {
  auto ad = std::make_shared<T>();
  // Until the load answers, the network's listener is what keeps the ad; then the caller has it.
  auto pending = std::make_shared<std::shared_ptr<T>>(ad);
  // Later events hold the ad only weakly. The network keeps the listener until the ad's destructor
  // calls Destroy, so a strong pointer here would keep the ad alive and that destructor from
  // running.
  std::weak_ptr<T> weak = ad;
  // Load never calls the listener from inside itself, so id_ is set before the first event. Copies
  // of the listener share one pending holder, so emptying it through one copy empties it for all.
  ad->id_ = SimulatedAdNetwork::Current().Load(request, [pending, weak, done](const SimulatedAdEvent& e) {
    if (e.type == AdEventType::Loaded || e.type == AdEventType::LoadFailed) {
      std::shared_ptr<T> loaded = std::move(*pending);
      // Drops the last owner of the failed ad, whose destructor then removes its entry from the
      // network.
      if (e.type == AdEventType::LoadFailed) loaded.reset();
      if (done) done(std::move(loaded), e.type == AdEventType::LoadFailed ? std::optional(LoadAdError{e.error}) : std::nullopt);
      return;
    }
    // The locked pointer also keeps the ad alive while its handlers run, even if one of them lets
    // go of it.
    if (auto alive = weak.lock()) alive->Dispatch(e);
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
  LoadKind<InterstitialAd>(Request("interstitial", "Interstitial", adUnitId, AdFormat::FullScreen), std::move(done));
}
void InterstitialAd::Show() { ShowNow(); }

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
  LoadKind<RewardedAd>(Request("rewarded", "Rewarded", adUnitId, AdFormat::Rewarded), std::move(done));
}
void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  // Stored before the show so that it is in place when RewardEarned arrives; it replaces the
  // callback of an earlier Show.
  onReward_ = std::move(onUserEarnedReward);
  ShowNow();
}

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest&, LoadCallback done) {
  LoadKind<AppOpenAd>(Request("appOpen", "App open", adUnitId, AdFormat::FullScreen), std::move(done));
}
void AppOpenAd::Show() { ShowNow(); }

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition) : unitId_(std::move(adUnitId)), size_(size) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  SimulatedAdRequest request = Request("banner", "Banner", unitId_, AdFormat::Banner);
  request.bannerWidthDp = size_.width;
  request.bannerHeightDp = size_.height;
  // A new request replaces one still on its way; the view forgets every ad it asked for when it goes,
  // so no listener outlives it.
  auto& network = SimulatedAdNetwork::Current();
  // Only requests without an answer are dropped here; the ad in shown_ stays until a new one has
  // loaded.
  for (AdId id : loading_) network.Destroy(id);
  loading_.clear();
  loading_.push_back(network.Load(request, [this](const SimulatedAdEvent& e) { OnEvent(e.ad, e); }));
}

void BannerView::OnEvent(AdId id, const SimulatedAdEvent& e) {
  auto& network = SimulatedAdNetwork::Current();
  switch (e.type) {
    case AdEventType::Loaded:
      std::erase(loading_, id);
      // The old ad goes before the new one is drawn, so the view never has two strips up. With
      // shown_ 5 and request 7 answering, 5 is destroyed and 7 takes its place, drawn now or, if
      // the view is hidden, at the next Show.
      if (shown_) network.Destroy(shown_);
      shown_ = id;
      if (!hidden_) network.ShowBanner(id);
      OnBannerAdLoaded();
      break;
    case AdEventType::LoadFailed:
      // The last ad stays on screen; only the failed request goes.
      std::erase(loading_, id);
      network.Destroy(id);
      OnBannerAdLoadFailed(LoadAdError{e.error});
      break;
    case AdEventType::Impression: OnAdImpressionRecorded(); break;
    case AdEventType::Paid: OnAdPaid(AdValue{e.valueMicros, e.currency}); break;
    case AdEventType::Clicked: OnAdClicked(); break;
    case AdEventType::Opened: OnAdFullScreenContentOpened(); break;
    case AdEventType::Closed: OnAdFullScreenContentClosed(); break;
    case AdEventType::RewardEarned:
    case AdEventType::FailedToShow: break;
  }
}

// The wish to be visible is remembered even with no ad loaded, and the Loaded case of OnEvent acts
// on it.
void BannerView::Show() {
  hidden_ = false;
  if (shown_) SimulatedAdNetwork::Current().ShowBanner(shown_);
}

void BannerView::Hide() {
  hidden_ = true;
  if (shown_) SimulatedAdNetwork::Current().HideBanner(shown_);
}

void BannerView::Destroy() {
  auto* network = Network();
  if (!network) return;
  for (AdId id : loading_) network->Destroy(id);
  loading_.clear();
  if (shown_) network->Destroy(shown_);
  shown_ = 0;
}

// Empty again after Destroy, which clears shown_.
std::string BannerView::GetResponseInfo() const {
  return shown_ ? "simulated ad network, ad unit " + unitId_ : "";
}

}  // namespace GoogleMobileAds
