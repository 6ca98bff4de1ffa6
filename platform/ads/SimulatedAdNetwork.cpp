/*
 * Runs the simulated ads from request to close. Load, Show and the player's taps change an ad's
 * entry and queue events in pending_; EarlyFrame, once a frame, advances the ads on show and then
 * hands the due events to their listeners. An ad moves from Loading to Loaded or Failed when that
 * answer is delivered, then through Showing to Done, while a banner stays Loaded and only toggles
 * its visibility. At most one full-screen ad is up at a time, held in showing_, and it must give
 * back the sound and time scale it took however it ends.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdOverlay.h"

namespace {
constexpr std::size_t kKeptCalls = 2000;
// A rewarded ad left alone closes this long after it has paid (headless), like a player who reads
// "Reward earned" before tapping close.
constexpr double kRewardedLinger = 0.5;
// What one impression earns, as the SDKs report it: micros of the currency.
constexpr std::int64_t kImpressionMicros = 1200;

// A text of blanks only comes out empty: the first erase removes everything, and the second then
// starts at npos + 1, which is 0.
std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  return s;
}

/// The settings block of a network's kind, or the default block when it has none.
std::string SettingsBlock(const SimulatedAdRequest& r) {
  const std::string own = "adNetwork." + r.network + "." + r.kind;
  // The fill key alone decides: a block that sets only loadSeconds or showSeconds is passed over
  // for the default one.
  return Settings::Current().Has(own + ".fill") ? own : "adNetwork.default";
}

// Falls back to the default block key by key, so a block may leave out its times. A negative value
// counts as 0.
double SecondsSetting(const std::string& block, const char* name) {
  const Settings& s = Settings::Current();
  const std::string key = block + "." + name;
  return std::max(0.0, s.Has(key) ? s.GetDouble(key) : s.GetDouble(std::string("adNetwork.default.") + name));
}

bool FullScreenFormat(AdFormat f) { return f == AdFormat::FullScreen || f == AdFormat::Rewarded; }
}  // namespace

// Tries the two words first, then a number, then a list; whatever fits none of them gives nullopt.
std::optional<FillRule> FillRule::Parse(const std::string& raw) {
  const std::string text = Trim(raw);
  FillRule rule;
  if (text == "always") return rule;
  if (text == "never") {
    rule.kind_ = Kind::Never;
    return rule;
  }
  // stod throws on a text that does not start with a number, such as "fail,fill"; that only means
  // the list is tried next.
  try {
    std::size_t used = 0;
    const double p = std::stod(text, &used);
    // The number must use up the whole text: "0.3x" stops after 3 characters of 4 and goes on to
    // the list, which rejects it.
    if (used == text.size()) {
      // Written as a negated range so that NaN, for which both comparisons are false, is refused
      // along with values like 1.5.
      if (!(p >= 0 && p <= 1)) return std::nullopt;
      rule.kind_ = Kind::Probability;
      rule.probability_ = p;
      return rule;
    }
  } catch (const std::exception&) {
  }
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    item = Trim(item);
    if (item == "fill")
      rule.sequence_.push_back(true);
    else if (item == "fail")
      rule.sequence_.push_back(false);
    else
      return std::nullopt;
  }
  // Reached with no items when the text is empty. Refusing it keeps sequence_ non-empty, which the
  // modulo in Next relies on.
  if (rule.sequence_.empty()) return std::nullopt;
  rule.kind_ = Kind::Sequence;
  return rule;
}

bool FillRule::Next() {
  switch (kind_) {
    case Kind::Always: return true;
    case Kind::Never: return false;
    // The draw comes first, so even a probability of 1 uses up one number of the random sequence.
    case Kind::Probability: return Random::value() < probability_ || probability_ >= 1;
    case Kind::Sequence: {
      const bool fill = sequence_[position_];
      // Wraps at the end: "fail,fill" answers false, true, false, true and so on.
      position_ = (position_ + 1) % sequence_.size();
      return fill;
    }
  }
  return false;
}

SimulatedAdNetwork& SimulatedAdNetwork::Current() { return Engine::Current().GetSystem<SimulatedAdNetwork>(); }

// The pause and the time scale an open ad holds go with the engine (its audio and its clock).
SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Listeners may own ads whose destructors call back in here: let them find nothing.
  auto doomed = std::move(ads_);
  // A moved-from map has no guaranteed content, so it is emptied explicitly. The listeners in
  // doomed die when this body ends, while the members they may reach still exist.
  ads_.clear();
  pending_.clear();
}

void SimulatedAdNetwork::Post(std::function<void()> call, double delay) {
  pending_.push_back({Time::unscaledTime + delay, {}, std::move(call)});
}

void SimulatedAdNetwork::Record(const std::string& what, const SimulatedAdRequest& r) {
  // At 2000 calls the oldest 1000 go at once, leaving 1001 after the new one is added; positions
  // in calls() therefore shift.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  calls_.push_back({what, r.network, r.kind, r.unitId, Time::unscaledTime});
}

// Only appends; events queued for the same moment are delivered in the order they were queued.
void SimulatedAdNetwork::Queue(AdId id, double delay, SimulatedAdEvent event) {
  event.ad = id;
  pending_.push_back({Time::unscaledTime + delay, std::move(event)});
}

std::map<std::string, FillRule>::iterator SimulatedAdNetwork::RuleFor(const SimulatedAdRequest& r, std::string& error) {
  const Settings& s = Settings::Current();
  const std::string block = SettingsBlock(r);
  std::string text = s.Has("adNetwork.fillAll") ? s.GetString("adNetwork.fillAll") : "";
  // The key stays per network and kind even when fillAll supplies the text, so each kind runs
  // through a shared "fail,fill" from its own start.
  if (Trim(text).empty()) text = s.GetString(block + ".fill");
  const std::string key = r.network + "." + r.kind;
  // A changed setting starts its rule afresh; an unchanged one goes on where it was.
  auto it = rules_.find(key);
  if (it != rules_.end() && ruleTexts_[key] == text) return it;
  // On a text that does not parse, the old rule and its text are left alone, so putting the old
  // text back resumes its sequence where it stopped.
  auto rule = FillRule::Parse(text);
  if (!rule) {
    error = "ads: the fill rule \"" + text + "\" of " + key +
            " is none of always, never, a probability from 0 to 1, or a list of fill and fail";
    return rules_.end();
  }
  ruleTexts_[key] = text;
  return rules_.insert_or_assign(key, *rule).first;
}

AdId SimulatedAdNetwork::Load(const SimulatedAdRequest& request, SimulatedAdListener listener) {
  const AdId id = next_++;
  Record("load", request);
  Ad& ad = ads_[id];
  ad.request = request;
  ad.listener = std::move(listener);
  const double loadSeconds = SecondsSetting(SettingsBlock(request), "loadSeconds");
  SimulatedAdEvent event;
  // An empty unit id fails without consulting the rule or waiting loadSeconds, so it does not use
  // up a step of a fill sequence.
  if (request.unitId.empty()) {
    event.type = AdEventType::LoadFailed;
    event.error = "Invalid request: the " + request.kindName + " ad unit id is empty";
    Queue(id, 0, std::move(event));
    return id;
  }
  std::string ruleError;
  auto rule = RuleFor(request, ruleError);
  if (rule == rules_.end()) {
    Log::Error(ruleError);
    event.type = AdEventType::LoadFailed;
    event.error = "Internal error: " + ruleError;
  } else if (rule->second.Next()) {
    event.type = AdEventType::Loaded;
  } else {
    event.type = AdEventType::LoadFailed;
    event.error = "No fill: " + request.networkName + " had no " + request.kindName + " ad for this request";
  }
  // The outcome is settled now, but the entry stays Loading until EarlyFrame delivers the event.
  Queue(id, loadSeconds, std::move(event));
  return id;
}

// Turns false as soon as a full-screen ad is shown, but stays true for a visible banner, whose
// state remains Loaded.
bool SimulatedAdNetwork::IsLoaded(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && it->second.state == State::Loaded;
}

void SimulatedAdNetwork::Show(AdId id) {
  auto it = ads_.find(id);
  // Without an entry there is no listener to tell, so this refusal is only logged.
  if (it == ads_.end()) {
    Log::Warning("ads: a show was asked for an ad that was destroyed or never loaded");
    return;
  }
  Ad& ad = it->second;
  Record("show", ad.request);
  SimulatedAdEvent failed{.type = AdEventType::FailedToShow};
  if (ad.request.format == AdFormat::Banner)
    failed.error = "A banner is shown with ShowBanner";
  else if (ad.state == State::Showing || ad.state == State::Done)
    failed.error = "The ad has already been shown";
  else if (ad.state != State::Loaded)
    failed.error = "The ad is not loaded";
  else if (showing_ && FullScreenFormat(ad.request.format))
    failed.error = "Another full-screen ad is showing";
  // A refusal leaves the state untouched: a loaded ad turned away because another is on screen can
  // be shown later.
  if (!failed.error.empty()) {
    Queue(id, 0, std::move(failed));
    return;
  }
  ad.state = State::Showing;
  ad.shownAt = Time::unscaledTime;
  ad.showSeconds = SecondsSetting(SettingsBlock(ad.request), "showSeconds");
  if (FullScreenFormat(ad.request.format)) {
    showing_ = id;
    // The buttons act on whatever showing_ holds when pressed, so they capture no id and no
    // reference to the entry.
    auto parts = BuildFullScreenAd(
        ad.request, [this] { CloseShowing(); }, [this] { ClickShowing(); });
    ad.overlay = parts.root;
    ad.countdown = parts.countdown;
    if (ad.countdown) ad.countdown->text = RewardCountdownText(ad.showSeconds);
    // The previous pause state must be read before SetPause overwrites it, since Release restores
    // it.
    ad.audioWasPaused = AudioListener::pause();
    ad.audioHeld = true;
    AudioListener::SetPause(true);
    // A full-screen ad puts the game in the background: its clock stands still until the ad closes.
    ad.timeScaleBefore = Time::timeScale;
    Time::timeScale = 0;
  }
  // The three events share one due time and arrive in this order.
  Queue(id, 0, {.type = AdEventType::Opened});
  Queue(id, 0, {.type = AdEventType::Impression});
  Queue(id, 0, {.type = AdEventType::Paid, .valueMicros = kImpressionMicros, .currency = "USD"});
}

void SimulatedAdNetwork::ShowBanner(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end() || it->second.request.format != AdFormat::Banner) return;
  Ad& ad = it->second;
  if (ad.bannerVisible || ad.state != State::Loaded) return;
  Record("show", ad.request);
  ad.bannerVisible = true;
  // Looks the ad up again on each tap, because it may have been hidden or destroyed since the
  // strip was built.
  ad.overlay = BuildBannerAd(ad.request, [this, id] {
    auto found = ads_.find(id);
    if (found != ads_.end() && found->second.bannerVisible) Queue(id, 0, {.type = AdEventType::Clicked});
  });
  if (!ad.impressionMade) {
    // The first time a loaded banner is seen is its impression; showing it again is not a new one.
    ad.impressionMade = true;
    Queue(id, 0, {.type = AdEventType::Impression});
    // A tenth of a full-screen impression: 1200 / 10 = 120 micros, or 0.00012 USD.
    Queue(id, 0, {.type = AdEventType::Paid, .valueMicros = kImpressionMicros / 10, .currency = "USD"});
  }
}

void SimulatedAdNetwork::HideBanner(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end() || !it->second.bannerVisible) return;
  it->second.bannerVisible = false;
  if (it->second.overlay) ::Destroy(it->second.overlay.get());
  it->second.overlay = {};
}

// Works in any state. An ad destroyed while showing gives back sound and clock but sends no
// Closed, as its waiting events are dropped here.
void SimulatedAdNetwork::Destroy(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  Record("destroy", it->second.request);
  Ad& ad = it->second;
  if (ad.overlay) ::Destroy(ad.overlay.get());
  Release(ad);
  if (showing_ == id) showing_ = 0;
  // Posted calls belong to no ad and are kept. Events already taken out for delivery this frame
  // are skipped in EarlyFrame, which no longer finds the entry.
  std::erase_if(pending_, [id](const Pending& p) { return !p.call && p.event.ad == id; });
  ads_.erase(it);
}

void SimulatedAdNetwork::Release(Ad& ad) {
  // Lets the restore happen once per show, and makes this a no-op for banners and audio ads, which
  // never hold the sound.
  if (!ad.audioHeld) return;
  ad.audioHeld = false;
  AudioListener::SetPause(ad.audioWasPaused);
  // If something else has set a running time scale during the ad, that newer value is kept.
  if (Time::timeScale == 0) Time::timeScale = ad.timeScaleBefore;
}

void SimulatedAdNetwork::Finish(AdId id) {
  auto it = ads_.find(id);
  // Only a showing ad can finish, so a second close in the same frame queues no second Closed.
  if (it == ads_.end() || it->second.state != State::Showing) return;
  Ad& ad = it->second;
  ad.state = State::Done;
  if (ad.overlay) ::Destroy(ad.overlay.get());
  ad.overlay = {};
  ad.countdown = {};
  Release(ad);
  if (showing_ == id) showing_ = 0;
  // The entry stays in ads_ so that this event still finds its listener; it goes when the ad is
  // destroyed.
  Queue(id, 0, {.type = AdEventType::Closed, .rewardEarned = ad.rewardEarned});
}

// Audio ads never occupy showing_, so this cannot end them.
bool SimulatedAdNetwork::CloseShowing() {
  if (!showing_) return false;
  Finish(showing_);
  return true;
}

bool SimulatedAdNetwork::ClickShowing() {
  if (!showing_) return ClickBanner();
  Queue(showing_, 0, {.type = AdEventType::Clicked});
  return true;
}

bool SimulatedAdNetwork::ClickBanner() {
  // The map is ordered by id, so with several banners visible the oldest one takes the tap.
  for (auto& [id, ad] : ads_)
    if (ad.bannerVisible) {
      Queue(id, 0, {.type = AdEventType::Clicked});
      return true;
    }
  return false;
}

std::string SimulatedAdNetwork::showingDescription() const {
  // Ids start at 1, so a showing_ of 0 finds nothing.
  auto it = ads_.find(showing_);
  return it == ads_.end() ? "" : it->second.request.network + " " + it->second.request.kind;
}

float SimulatedAdNetwork::BannerTop() const {
  float top = 0;
  for (const auto& [id, ad] : ads_) {
    if (!ad.bannerVisible || !ad.overlay) continue;
    // Measures the overlay's first child, not its root; a banner without such a child, or whose
    // child is no RectTransform, adds nothing to the result.
    auto* strip = ad.overlay->transform()->childCount() ? ad.overlay->transform()->GetChild(0) : nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(strip)) top = std::max(top, rt->WorldRect().max().y);
  }
  return top;
}

void SimulatedAdNetwork::Tick(AdId id, Ad& ad) {
  const double elapsed = Time::unscaledTime - ad.shownAt;
  if (ad.audioHeld && !AudioListener::pause()) {
    // Someone else let the sound go meanwhile (an audio ad ended): that is what the close gives back.
    ad.audioWasPaused = false;
    AudioListener::SetPause(true);
  }
  // The 1e-9 forgives rounding: 4.9999999999 elapsed counts as 5. The flag makes the reward a
  // single event.
  if (ad.request.format == AdFormat::Rewarded && !ad.rewardEarned && elapsed + 1e-9 >= ad.showSeconds) {
    ad.rewardEarned = true;
    Queue(id, 0, {.type = AdEventType::RewardEarned});
  }
  if (ad.countdown) ad.countdown->text = RewardCountdownText(ad.showSeconds - elapsed);
  const bool closesItself = !playerCloses_ || ad.request.format == AdFormat::Audio;
  // With showSeconds 5, a rewarded ad pays at 5 s and closes at 5.5 s.
  const double runs = ad.request.format == AdFormat::Rewarded ? ad.showSeconds + kRewardedLinger : ad.showSeconds;
  // Comes after the reward check, so when one long frame passes both limits RewardEarned is still
  // queued before Closed.
  if (closesItself && elapsed + 1e-9 >= runs) Finish(id);
}

void SimulatedAdNetwork::EarlyFrame() {
  std::vector<AdId> shown;
  for (auto& [id, ad] : ads_) {
    if (ad.state == State::Showing) shown.push_back(id);
    if (ad.bannerVisible && ad.overlay) PlaceBannerAtBottom(ad.overlay.get());
  }
  // Ticks run before delivery, so an event they queue without delay goes out in this same frame.
  for (AdId id : shown)
    if (auto it = ads_.find(id); it != ads_.end()) Tick(id, it->second);

  // Deliver what is due, oldest first; what the listeners queue now arrives in a later frame.
  std::vector<Pending> due;
  const double now = Time::unscaledTime;
  // Moves the due entries to the tail with both groups in order. They are then taken out of
  // pending_, so listeners can queue more without disturbing the loop below.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.at > now; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
  for (const Pending& p : due) {
    if (p.call) {
      LogAndGoOn("ads: an SDK callback", p.call);
      continue;
    }
    auto it = ads_.find(p.event.ad);
    if (it == ads_.end()) continue;  // destroyed by an earlier listener this frame
    // The state changes before the listener runs, so a handler of Loaded can show the ad at once,
    // as BannerView does.
    if (p.event.type == AdEventType::Loaded) it->second.state = State::Loaded;
    if (p.event.type == AdEventType::LoadFailed) it->second.state = State::Failed;
    // A copy, because the listener may destroy its own ad and with it the stored function that is
    // running.
    SimulatedAdListener listener = it->second.listener;
    if (listener) LogAndGoOn("ads: an ad event listener", [&] { listener(p.event); });
  }
}
