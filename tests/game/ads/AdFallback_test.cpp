/*
 * Runs a table of ad events through the adapters and checks which network loads the same kind of
 * ad next, and after what wait. Trigger splits a row's text into network and event, brings the
 * event about with Load and Show, and returns the moment from which loads are counted. The
 * parameterized test then runs the clock and compares the first follow-up load with the row. One
 * further test follows the chain of fallbacks when two networks keep failing.
 */
#include <gtest/gtest.h>

#include "AdWorld.h"

// The mediation between the networks, row by row: what one network's event makes load next, on which
// network and after how long.
namespace {
struct Row {
  std::string kind;     // "interstitial", "rewarded", "banner", "appOpen"
  std::string trigger;  // "<network> load failed", "<network> closed", "google failed to show"
  std::string adtype;
  std::string then;  // network that loads the kind next; "" for none
  double wait;       // seconds
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Row.
void PrintTo(const Row& r, std::ostream* os) { *os << r.kind << " / " << r.trigger << " / \"" << r.adtype << "\""; }

// A network other than "google" goes to the Audience Network adapter. That branch has no app-open
// load, so such a row would load nothing.
void Load(AdWorld& w, const std::string& network, const std::string& kind) {
  if (network == "google") {
    if (kind == "interstitial") w.google->LoadLoadInterstitialAd();
    if (kind == "rewarded") w.google->LoadRewardedAd();
    if (kind == "banner") w.google->LoadBanner();
    if (kind == "appOpen") w.google->LoadAppOpenAd();
  } else {
    if (kind == "interstitial") w.fb->LoadInterstitial();
    if (kind == "rewarded") w.fb->LoadRewardedVideo();
    if (kind == "banner") w.fb->LoadBanner();
  }
}

// Banners have no branch here, so a banner row can use only the "load failed" trigger.
void Show(AdWorld& w, const std::string& network, const std::string& kind) {
  if (network == "google") {
    if (kind == "interstitial") w.google->ShowInterstitialAd();
    if (kind == "rewarded") w.google->ShowRewardedAd("rt");
    if (kind == "appOpen") w.google->ShowAppOpenAd();
  } else {
    if (kind == "interstitial") w.fb->ShowInterstitial();
    if (kind == "rewarded") w.fb->ShowRewardedVideo("rt");
  }
}

/// Brings the row's event about; returns the unscaled time at which it was set off.
double Trigger(AdWorld& w, const Row& row) {
  // "google failed to show" is cut at its first space into network "google" and event "failed to
  // show".
  const std::string network = row.trigger.substr(0, row.trigger.find(' '));
  const std::string event = row.trigger.substr(network.size() + 1);
  if (event == "load failed") {
    w.SetFill(network, row.kind, "never");
    // Taken before the load, so the failing load itself is the first entry in the list; the test
    // skips it.
    const double at = Time::unscaledTime;
    Load(w, network, row.kind);
    return at;
  }
  Load(w, network, row.kind);
  if (event == "closed") {
    w.world.Run(0.05);
    Show(w, network, row.kind);
    w.world.Run(0.05);
    EXPECT_TRUE(AdWorld::Network().fullScreenShowing()) << "the ad to close is on screen";
    // Taken after the first load and just before the close, so only what the close sets off is
    // counted.
    const double at = Time::unscaledTime;
    AdWorld::Network().CloseShowing();
    return at;
  }
  // Failed to show: an Audience Network ad of another kind is on screen, so the SDK refuses this one.
  const std::string blocker = row.kind == "rewarded" ? "interstitial" : "rewarded";
  // The blocker is of another kind than the row, so its own loads do not mix with those counted
  // for the row.
  Load(w, "audience", blocker);
  w.world.Run(0.05);
  Show(w, "audience", blocker);
  w.world.Run(0.05);
  const double at = Time::unscaledTime;
  Show(w, network, row.kind);
  // One frame at 60 per second passes before the blocker goes, so the refusal is met while it is
  // still on screen.
  w.world.Run(1.0 / 60);
  AdWorld::Network().CloseShowing();
  return at;
}

class FallbackGraph : public testing::TestWithParam<Row> {};
}  // namespace

TEST_P(FallbackGraph, TheNextLoadGoesToTheRightNetworkAfterTheRightWait) {
  const Row& row = GetParam();
  AdWorld w(row.adtype);
  const double at = Trigger(w, row);
  // A row that waits 3 s runs for 4.5 s: enough to see the follow-up, but short of another one 3 s
  // after it. A row with no follow-up has wait 0 and is watched for 1.5 s.
  w.world.Run(row.wait + 1.5);
  const auto loads = w.LoadsSince(row.kind, at);
  // The trigger's own load (a failed one) is the first entry when the row starts from a load.
  const bool ownLoad = row.trigger.ends_with("load failed");
  // For "audience load failed" with type "1", entry 0 is the audience load at 0 s and entry 1 the
  // google load at 3 s. After a close or a refused show, entry 0 is already the follow-up.
  const std::size_t first = ownLoad ? 1 : 0;
  // Keeps the index below within the list, and for a failed load also proves that the trigger's
  // own load took place.
  ASSERT_GE(loads.size(), first);
  if (row.then.empty()) {
    EXPECT_EQ(loads.size(), first) << "nothing loads the kind again";
    return;
  }
  ASSERT_GT(loads.size(), first) << "nothing loaded";
  EXPECT_EQ(loads[first].first, row.then);
  // The second member counts seconds from the trigger, so it compares directly with the row's
  // wait.
  EXPECT_NEAR(loads[first].second, row.wait, 0.1);
}

// Yandex appears only as a target, for type "3" after an audience failure. A wait of 0 means the
// load comes at once on the close; an empty target means that no load may follow.
INSTANTIATE_TEST_SUITE_P(
    Rows, FallbackGraph,
    testing::Values(
        // interstitial
        Row{"interstitial", "audience load failed", "1", "google", 3}, Row{"interstitial", "audience load failed", "2", "google", 3},
        Row{"interstitial", "audience load failed", "3", "yandex", 3}, Row{"interstitial", "audience load failed", "", "", 0},
        Row{"interstitial", "audience closed", "1", "google", 0}, Row{"interstitial", "audience closed", "2", "audience", 0},
        Row{"interstitial", "audience closed", "3", "audience", 0}, Row{"interstitial", "google load failed", "1", "audience", 3},
        Row{"interstitial", "google load failed", "3", "audience", 3},
        Row{"interstitial", "google failed to show", "3", "google", 3}, Row{"interstitial", "google closed", "1", "google", 0},
        Row{"interstitial", "google closed", "2", "audience", 0}, Row{"interstitial", "google closed", "3", "", 0},
        // rewarded
        Row{"rewarded", "audience load failed", "1", "google", 3}, Row{"rewarded", "audience load failed", "2", "google", 3},
        Row{"rewarded", "audience load failed", "3", "yandex", 3}, Row{"rewarded", "audience load failed", "", "", 0},
        Row{"rewarded", "audience closed", "1", "google", 0}, Row{"rewarded", "audience closed", "2", "audience", 0},
        Row{"rewarded", "audience closed", "3", "audience", 0}, Row{"rewarded", "google load failed", "2", "audience", 3},
        Row{"rewarded", "google failed to show", "3", "google", 3}, Row{"rewarded", "google closed", "1", "google", 0},
        Row{"rewarded", "google closed", "2", "audience", 0}, Row{"rewarded", "google closed", "3", "", 0},
        // banner
        Row{"banner", "audience load failed", "1", "google", 3}, Row{"banner", "audience load failed", "2", "google", 3},
        Row{"banner", "audience load failed", "3", "yandex", 3}, Row{"banner", "google load failed", "1", "audience", 3},
        // app-open
        Row{"appOpen", "google load failed", "1", "google", 3}, Row{"appOpen", "google failed to show", "2", "google", 3},
        Row{"appOpen", "google closed", "1", "google", 0}));

// A plain test that takes no Row; the table's tests run under the name Rows/FallbackGraph, so the
// two do not clash.
TEST(FallbackGraph, WhileBothNetworksFailTheirLoadsAlternateEveryThreeSeconds) {
  AdWorld w("2");
  w.SetFill("google", "rewarded", "never");
  w.SetFill("audience", "rewarded", "never");
  const double at = Time::unscaledTime;
  w.fb->LoadRewardedVideo();
  // Loads are due at 0, 3, 6 and so on up to 18 s, seven in all; the check below asks for at least
  // six.
  w.world.Run(19.0);
  const auto loads = w.LoadsSince("rewarded", at);
  ASSERT_GE(loads.size(), 6u);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    // The chain starts on the audience side, so even entries are audience and odd ones google.
    EXPECT_EQ(loads[i].first, i % 2 == 0 ? "audience" : "google") << i;
    if (i > 0) {
      EXPECT_NEAR(loads[i].second - loads[i - 1].second, 3.0, 0.05) << i;
    }
  }
}
