#pragma once
// platform/ads: the phone's ad network SDKs, stood in for by one simulated ad network of our own.
//
// SimulatedAdNetwork is what every SDK stand-in (Google Mobile Ads, Audience Network, Yandex Mobile
// Ads, the audio-ad SDK) sits on. It decides from the settings whether a load fills, waits the load
// time, draws a full-screen ad over the game (or a banner at the bottom, or nothing for an audio ad),
// and hands every event back on the main thread in a later frame, as a real SDK's callbacks would be
// after the adapter has moved them to the main thread.
//
// How an SDK stand-in uses it:
//   1. Load: `AdId id = SimulatedAdNetwork::Current().Load(request, listener)`, where the request names
//      the network and kind as the settings do ("yandex", "interstitial"), their shown names, the unit
//      id and the format. The listener gets Loaded or LoadFailed (with the error text) after the kind's
//      loadSeconds, never inside Load itself.
//   2. Show: `Show(id)` for a loaded full-screen, rewarded or audio ad; then Opened, Impression and
//      Paid arrive, RewardEarned when a rewarded ad's countdown has run out, Clicked when the player
//      (or a script's `ad click`) taps it, and Closed when it ends. A show that cannot be done (not
//      loaded, already shown, another ad on screen) gets FailedToShow instead.
//      Banners: `ShowBanner(id)` after Loaded (Impression and Paid follow), `HideBanner`, Clicked on a tap.
//   3. Destroy: `Destroy(id)` forgets the ad; none of its events arrive after that. A stand-in destroys
//      its ads when it goes, so no listener outlives what it captured.
//   Each stand-in maps these events onto its own SDK's callbacks and their order; the mapping is the
//   only network-specific part.
//
// Settings, per network and kind under "adNetwork.<network>.<kind>": "fill" ("always", "never", a
// probability such as "0.3" drawn from the game's seeded Random, or a repeating sequence such as
// "fail,fill"), "loadSeconds" and "showSeconds" (how long a shown ad runs when nobody closes it; for a
// rewarded ad the countdown before it pays). A non-empty "adNetwork.fillAll" replaces every kind's rule.
// A network or kind without its own block uses "adNetwork.default".
//
// Headless, a full-screen ad closes by itself after showSeconds; in the window the player closes it.
// While a full-screen or rewarded ad is on screen the game is in the background, as on a phone: its
// audio is held and its time scale is 0 (game-time waits, tweens, physics and level timers stand
// still), both given back when the ad closes. Audio ads leave the game running and its sound to the
// caller, whose rules say when it pauses. The network's own times count real frame time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class GameObject;
class Text;

using AdId = std::uint64_t;  ///< 0 is "no ad"

enum class AdFormat {
  FullScreen,  ///< interstitial, app-open: closable at once
  Rewarded,    ///< counts down, then pays; closable early
  Banner,      ///< a strip at the bottom of the screen
  Audio,       ///< no picture; ends by itself after showSeconds
};

struct SimulatedAdRequest {
  std::string network;      ///< settings name: "google", "audience", "yandex", "audiomob"
  std::string networkName;  ///< shown on the ad: "Google Mobile Ads"
  std::string kind;         ///< settings name: "appOpen", "interstitial", "rewarded", "banner", "audio"
  std::string kindName;     ///< shown on the ad: "Rewarded video"
  std::string unitId;       ///< an empty id fails to load
  AdFormat format = AdFormat::FullScreen;
  float bannerWidthDp = 0;   ///< banners: 0 spans the screen's width
  float bannerHeightDp = 50;
};

enum class AdEventType { Loaded, LoadFailed, Opened, Impression, Paid, Clicked, RewardEarned, Closed, FailedToShow };

struct SimulatedAdEvent {
  AdEventType type = AdEventType::Loaded;
  AdId ad = 0;
  std::string error;            ///< LoadFailed, FailedToShow
  std::int64_t valueMicros = 0;  ///< Paid: in millionths of the currency unit
  std::string currency;          ///< Paid
  bool rewardEarned = false;     ///< Closed: whether the rewarded countdown had run out
};

using SimulatedAdListener = std::function<void(const SimulatedAdEvent&)>;

/// A fill rule as the settings write it.
class FillRule {
 public:
  /// nullopt for a text that is none of the forms.
  static std::optional<FillRule> Parse(const std::string& text);
  /// Whether the next load fills; a sequence moves on by one.
  bool Next();

 private:
  enum class Kind { Always, Never, Probability, Sequence } kind_ = Kind::Always;
  double probability_ = 1;
  std::vector<bool> sequence_;
  std::size_t position_ = 0;
};

/// What the network was asked for, for tests and logs.
struct SimulatedAdCall {
  std::string what;  ///< "load", "show", "destroy"
  std::string network, kind, unitId;
  double at = 0;  ///< Time::unscaledTime
};

class SimulatedAdNetwork : public EngineSystem {
 public:
  /// The network of the running engine.
  static SimulatedAdNetwork& Current();

  [[nodiscard]] int Order() const override { return 50; }
  void EarlyFrame() override;
  void OnSceneUnloading() override {}

  /// In the window the player closes full-screen ads; headless (the default) they close by themselves.
  void SetPlayerCloses(bool playerCloses) { playerCloses_ = playerCloses; }

  AdId Load(const SimulatedAdRequest& request, SimulatedAdListener listener);
  [[nodiscard]] bool IsLoaded(AdId id) const;
  void Show(AdId id);
  void ShowBanner(AdId id);
  void HideBanner(AdId id);
  void Destroy(AdId id);
  /// Runs `call` on the main thread after `delay` seconds (at the earliest next frame): for an SDK's
  /// own callbacks that belong to no ad, such as the end of its initialisation.
  void Post(std::function<void()> call, double delay = 0);

  // The player's (or a script's) hands on the ad.
  /// Closes the full-screen ad on screen; false when there is none.
  bool CloseShowing();
  /// Taps the full-screen ad on screen, or else the banner; false when there is neither.
  bool ClickShowing();
  bool ClickBanner();

  [[nodiscard]] bool fullScreenShowing() const { return showing_ != 0; }
  /// The network and kind of the full-screen ad on screen ("" when none), e.g. "google rewarded".
  [[nodiscard]] std::string showingDescription() const;
  /// Top edge of the banner on screen, in screen pixels from the bottom; 0 when none shows.
  [[nodiscard]] float BannerTop() const;

  [[nodiscard]] const std::vector<SimulatedAdCall>& calls() const { return calls_; }

  ~SimulatedAdNetwork() override;

 private:
  enum class State { Loading, Loaded, Failed, Showing, Done };
  struct Ad {
    SimulatedAdRequest request;
    SimulatedAdListener listener;
    State state = State::Loading;
    double showSeconds = 0;
    double shownAt = 0;
    bool rewardEarned = false;
    bool bannerVisible = false;
    bool impressionMade = false;
    bool audioHeld = false;
    bool audioWasPaused = false;
    float timeScaleBefore = 1;
    Ref<GameObject> overlay;
    Ref<Text> countdown;
  };
  struct Pending {
    double at;
    SimulatedAdEvent event;
    std::function<void()> call;  ///< a posted call instead of an ad's event
  };

  void Queue(AdId id, double delay, SimulatedAdEvent event);
  void Record(const std::string& what, const SimulatedAdRequest& r);
  void Finish(AdId id);
  /// Gives the game back its sound and its clock.
  void Release(Ad& ad);
  void Tick(AdId id, Ad& ad);
  std::map<std::string, FillRule>::iterator RuleFor(const SimulatedAdRequest& r, std::string& error);

  std::map<AdId, Ad> ads_;
  std::vector<Pending> pending_;
  std::map<std::string, FillRule> rules_;  ///< by "network.kind", kept so sequences run on across loads
  std::map<std::string, std::string> ruleTexts_;
  std::vector<SimulatedAdCall> calls_;
  AdId next_ = 1;
  AdId showing_ = 0;
  bool playerCloses_ = false;
};
