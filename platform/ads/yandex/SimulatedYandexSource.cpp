/*
 * Passes loads and shows to the simulated ad network and turns its events into the callbacks given
 * for each ad. The network's ad ids double as tickets, and ads_ keeps each ad's callbacks under
 * them. Load makes the entry, Show adds the show callbacks and Destroy removes it; OnEvent drops
 * events for a ticket without an entry.
 */
#include "platform/ads/yandex/SimulatedYandexSource.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"

namespace yandex {
namespace {
// Interstitial and app-open requests keep the format that SimulatedAdRequest starts with.
SimulatedAdRequest RequestFor(AdKind kind, const std::string& unitId) {
  SimulatedAdRequest r;
  r.network = "yandex";
  r.networkName = "Yandex Mobile Ads";
  r.unitId = unitId;
  switch (kind) {
    case AdKind::Interstitial: r.kind = "interstitial", r.kindName = "Interstitial"; break;
    case AdKind::Rewarded:
      r.kind = "rewarded", r.kindName = "Rewarded ad";
      r.format = AdFormat::Rewarded;
      break;
    case AdKind::AppOpen: r.kind = "appOpen", r.kindName = "App open ad"; break;
    case AdKind::Banner:
      r.kind = "banner", r.kindName = "Sticky banner";
      r.format = AdFormat::Banner;
      break;
  }
  return r;
}

/// The impression data a Yandex ad reports: a small JSON text.
std::string RawImpression(const std::string& unitId) {
  return "{\"adUnitId\":\"" + unitId + "\",\"network\":{\"name\":\"Yandex\"},\"currency\":\"USD\"}";
}
}  // namespace

AdTicket SimulatedYandexSource::Load(AdKind kind, const std::string& adUnitId, std::function<void(const LoadResult&)> done) {
  auto request = RequestFor(kind, adUnitId);
  auto& network = SimulatedAdNetwork::Current();
  // The id is known only once Load returns; the first event comes in a later frame.
  auto ticket = std::make_shared<AdTicket>(0);
  // The callback is made before the id exists, so both sides share one cell that is filled in
  // afterwards.
  const AdId id = network.Load(request, [this, ticket](const SimulatedAdEvent& e) { OnEvent(*ticket, e); });
  *ticket = id;
  ads_[id] = Entry{kind, adUnitId, std::move(done), {}};
  return id;
}

void SimulatedYandexSource::Show(AdTicket ad, ShowEvents events) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) {
    if (events.failedToShow) events.failedToShow("the ad is gone");
    return;
  }
  // Stored before the network is asked to show, so the first event already finds its callbacks.
  it->second.events = std::move(events);
  auto& network = SimulatedAdNetwork::Current();
  if (it->second.kind == AdKind::Banner)
    network.ShowBanner(ad);
  else
    network.Show(ad);
}

void SimulatedYandexSource::Destroy(AdTicket ad) {
  // erase returns 0 for an unknown or already destroyed ticket, so the network is asked once per
  // entry. With no engine running, only the entry goes.
  if (ads_.erase(ad) && Engine::HasCurrent()) SimulatedAdNetwork::Current().Destroy(ad);
}

void SimulatedYandexSource::OnEvent(AdTicket ad, const SimulatedAdEvent& e) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  // Copies: a handler may destroy the ad, and with it this entry.
  const Entry entry = it->second;
  const auto& ev = entry.events;
  switch (e.type) {
    case AdEventType::Loaded:
      if (entry.done) entry.done({true, ""});
      break;
    case AdEventType::LoadFailed:
      if (entry.done) entry.done({false, e.error});
      break;
    case AdEventType::Opened:
      // Callbacks may be empty, as a banner's shown is, and calling an empty std::function throws.
      if (ev.shown) ev.shown();
      break;
    case AdEventType::Impression:
      if (ev.impression) ev.impression(RawImpression(entry.unitId));
      break;
    case AdEventType::Clicked:
      if (ev.clicked) ev.clicked();
      break;
    case AdEventType::RewardEarned:
      // The amount and type are fixed; FullscreenAd sets this callback for rewarded ads only.
      if (ev.rewarded) ev.rewarded(1, "reward");
      break;
    case AdEventType::Closed:
      if (ev.dismissed) ev.dismissed();
      break;
    case AdEventType::FailedToShow:
      if (ev.failedToShow) ev.failedToShow(e.error);
      break;
    // ShowEvents has no counterpart for this event.
    case AdEventType::Paid: break;
  }
}

}  // namespace yandex
