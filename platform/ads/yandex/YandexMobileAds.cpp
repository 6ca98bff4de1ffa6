#include "platform/ads/yandex/YandexMobileAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "platform/ads/yandex/SimulatedYandexSource.h"

namespace yandex {
namespace {
// The SDK's settings are the app's, as a phone's SDK keeps them for the whole process.
bool gAgeRestricted = false;
// The 450-px window stands for a phone about 392 dp wide.
float gScreenScale = 1.15f;

/// Calls `fn` only while the object whose flag it is still lives.
template <class Fn>
auto WhileAlive(const std::shared_ptr<bool>& alive, Fn fn) {
  return [weak = std::weak_ptr<bool>(alive), fn = std::move(fn)](auto&&... args) {
    auto flag = weak.lock();
    if (flag && *flag) fn(std::forward<decltype(args)>(args)...);
  };
}

Task FailNextFrame(std::function<void(const std::string&)> report, std::string why) {
  co_await NextFrame();
  report(why);
}

/// Like the real SDK, a load that cannot even start still answers later, never inside the call.
void FailLater(std::function<void(const std::string&)> report, std::string why) {
  RunDetached(FailNextFrame(std::move(report), std::move(why)));
}

/// Calls a copy: a handler may replace or drop itself while it runs.
template <class... Args, class... Given>
void Fire(const std::function<void(Args...)>& handler, Given&&... args) {
  if (auto copy = handler) copy(std::forward<Given>(args)...);
}
}  // namespace

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::AppOpen: return "app-open";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

//------------------------------------------------------------------------------------------------
// Global state

void MobileAds::SetAgeRestrictedUser(bool restricted) { gAgeRestricted = restricted; }
bool MobileAds::ageRestrictedUser() { return gAgeRestricted; }
namespace {
/// The running engine's source: one set for it, or its own over its simulated ad network, made when
/// first asked for. A source set for one engine goes with it.
struct SourceHolder : EngineSystem {
  std::shared_ptr<YandexAdSource> chosen, simulated;
};
}  // namespace

void MobileAds::SetSource(std::shared_ptr<YandexAdSource> source) {
  if (Engine::HasCurrent()) Engine::Current().GetSystem<SourceHolder>().chosen = std::move(source);
}

std::shared_ptr<YandexAdSource> MobileAds::source() {
  if (!Engine::HasCurrent()) return nullptr;
  auto& holder = Engine::Current().GetSystem<SourceHolder>();
  if (holder.chosen) return holder.chosen;
  if (!holder.simulated) holder.simulated = std::make_shared<SimulatedYandexSource>();
  return holder.simulated;
}

float ScreenUtils::GetScreenScale() { return gScreenScale; }
void ScreenUtils::SetScreenScale(float scale) {
  if (std::isfinite(scale) && scale > 0) gScreenScale = scale;
}

//------------------------------------------------------------------------------------------------
// Loaders and full-screen ads

AdLoader::~AdLoader() { *alive_ = false; }

void AdLoader::LoadAd(const AdRequestConfiguration& config) {
  auto source = MobileAds::source();
  auto failed = WhileAlive(alive_, [this](const std::string& message) { Fire(OnAdFailedToLoad, message); });
  if (!source) return FailLater(failed, "no ad network is set up");
  auto ticket = std::make_shared<AdTicket>(0);
  *ticket = source->Load(kind_, config.adUnitId,
                         WhileAlive(alive_, [this, ticket](const YandexAdSource::LoadResult& r) {
                           if (!r.filled) return Fire(OnAdFailedToLoad, r.message);
                           Fire(OnAdLoaded, std::make_shared<FullscreenAd>(kind_, *ticket));
                         }));
}

void FullscreenAd::Show() {
  auto source = MobileAds::source();
  if (destroyed_ || !source) {
    Fire(OnAdFailedToShow, std::string(destroyed_ ? "the ad was destroyed" : "no ad network is set up"));
    return;
  }
  // The game may drop its last hold on the ad from inside a handler (a dismissal does): each event keeps
  // the ad alive and calls a copy of the handler.
  auto on = [weak = weak_from_this()](auto member, auto&&... args) {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    auto handler = (*self).*member;
    if (handler) handler(std::forward<decltype(args)>(args)...);
  };
  YandexAdSource::ShowEvents events;
  events.shown = [on] { on(&FullscreenAd::OnAdShown); };
  events.clicked = [on] { on(&FullscreenAd::OnAdClicked); };
  events.dismissed = [on] { on(&FullscreenAd::OnAdDismissed); };
  events.failedToShow = [on](const std::string& m) { on(&FullscreenAd::OnAdFailedToShow, m); };
  events.impression = [on](const std::optional<std::string>& raw) {
    if (!raw) return on(&FullscreenAd::OnAdImpression, static_cast<const ImpressionData*>(nullptr));
    ImpressionData data{*raw};
    on(&FullscreenAd::OnAdImpression, static_cast<const ImpressionData*>(&data));
  };
  if (kind_ == AdKind::Rewarded)
    events.rewarded = [on](int amount, const std::string& type) { on(&FullscreenAd::OnRewarded, Reward{amount, type}); };
  source->Show(ticket_, std::move(events));
}

FullscreenAd::~FullscreenAd() { Destroy(); }

void FullscreenAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (auto source = MobileAds::source()) source->Destroy(ticket_);
}

//------------------------------------------------------------------------------------------------
// Banner

BannerAdSize BannerAdSize::StickySize(int widthDp) {
  // Phones get a 50-dp strip; wide screens a taller one, as adaptive banners do.
  const int w = std::max(widthDp, 0);
  return {w, w >= 728 ? 90 : 50};
}

Banner::Banner(std::string adUnitId, BannerAdSize size, AdPosition /*position*/)
    : adUnitId_(std::move(adUnitId)), size_(size) {}

Banner::~Banner() { Destroy(); }

void Banner::LoadAd(const AdRequest& /*request*/) {
  auto source = MobileAds::source();
  auto failed = WhileAlive(alive_, [this](const std::string& message) { Fire(OnAdFailedToLoad, message); });
  if (!source) return FailLater(failed, "no ad network is set up");
  ticket_ = source->Load(AdKind::Banner, adUnitId_, WhileAlive(alive_, [this](const YandexAdSource::LoadResult& r) {
                           if (!r.filled) return Fire(OnAdFailedToLoad, r.message);
                           loaded_ = true;
                           Fire(OnAdLoaded);
                         }));
}

void Banner::Show() {
  auto source = MobileAds::source();
  if (!loaded_ || showing_ || !source) return;
  showing_ = true;
  YandexAdSource::ShowEvents events;
  events.clicked = WhileAlive(alive_, [this] {
    Fire(OnAdClicked);
    Fire(OnLeftApplication);
  });
  events.dismissed = WhileAlive(alive_, [this] { Fire(OnReturnedToApplication); });
  events.impression = WhileAlive(alive_, [this](const std::optional<std::string>& raw) {
    if (!OnImpression) return;
    if (!raw) return OnImpression(nullptr);
    ImpressionData data{*raw};
    OnImpression(&data);
  });
  source->Show(ticket_, std::move(events));
}

void Banner::Destroy() {
  if (!*alive_) return;
  *alive_ = false;
  if (ticket_)
    if (auto source = MobileAds::source()) source->Destroy(ticket_);
  ticket_ = 0;
  showing_ = false;
}

//------------------------------------------------------------------------------------------------
// App state

namespace {
/// Hears the engine's pause and resume (the window minimised or left, and back; script steps), and
/// keeps its engine's handlers and app state: an engine that ended in the background leaves the next
/// one in the foreground, with none of its handlers.
class AppStateWatch : public EngineSystem {
 public:
  void OnApplicationPause(bool paused) override { AppStateObserver::Report(paused); }
  std::vector<std::pair<int, AppStateObserver::Handler>> handlers;
  int nextId = 1;
  bool inBackground = false;
};
AppStateWatch& Observer() { return Engine::Current().GetSystem<AppStateWatch>(); }
}  // namespace

int AppStateObserver::Add(Handler handler) {
  auto& s = Observer();
  s.handlers.emplace_back(s.nextId, std::move(handler));
  return s.nextId++;
}

void AppStateObserver::Remove(int id) {
  // Handlers are removed as their objects go, the engine's last ones as it ends.
  if (!Engine::HasCurrent()) return;
  auto* watch = Engine::Current().FindSystem<AppStateWatch>();
  if (!watch) return;
  auto& h = watch->handlers;
  h.erase(std::remove_if(h.begin(), h.end(), [id](const auto& e) { return e.first == id; }), h.end());
}

void AppStateObserver::Report(bool isInBackground) {
  auto& s = Observer();
  if (s.inBackground == isInBackground) return;
  s.inBackground = isInBackground;
  Log::Info(std::string("ads: yandex app state ") + (isInBackground ? "background" : "foreground"));
  auto handlers = s.handlers;  // a handler may remove itself
  for (auto& [id, handler] : handlers) LogAndGoOn("ads: yandex app state handler", [&] { handler(isInBackground); });
}

bool AppStateObserver::inBackground() { return Observer().inBackground; }

}  // namespace yandex
