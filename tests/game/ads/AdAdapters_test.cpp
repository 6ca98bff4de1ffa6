/*
 * Checks the Google and Audience Network adapters by running them in an AdWorld on simulated time.
 * A test makes loads or shows through the adapters or the ads facade, runs the clock to just
 * before and just after a delay, and then reads the load list, the recorded analytics events, the
 * log or the ad on screen. Time has to be run between a load and its show, because an ad is not
 * ready in the call that loads it.
 */
#include <gtest/gtest.h>

#include "AdWorld.h"

// The Google Mobile Ads and Audience Network adapters over the simulated network: their events, the
// app-open window flag, and which close pays.
namespace {
// Keeps the order of the event's parameters, so the comparisons below check the order of the keys
// as well as their presence.
std::vector<std::string> Keys(const AnalyticsEvent& e) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : e.params) keys.push_back(k);
  return keys;
}
std::vector<AnalyticsEvent> Named(const std::string& name) {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : AnalyticsService::Recorded())
    if (e.name == name) out.push_back(e);
  return out;
}
using Keyset = std::vector<std::string>;
}  // namespace

TEST(AdAdapters, EachNetworksEventCarriesEveryKeyItReportedBefore) {
  AdWorld w("2");
  // Each adapter adds to its own event: the second one of a name repeats the key of the first and
  // appends the new one.
  w.google->LoadRewardedAd();
  w.google->LoadLoadInterstitialAd();
  w.fb->FBLoadsads();
  const auto google = Named("GoogleAds");
  ASSERT_EQ(google.size(), 2u);
  EXPECT_EQ(Keys(google[0]), (Keyset{"LoadRewardedAd"}));
  EXPECT_EQ(Keys(google[1]), (Keyset{"LoadRewardedAd", "LoadInterstitialAd"}));
  const auto fb = Named("FaceBook");
  ASSERT_EQ(fb.size(), 2u);
  EXPECT_EQ(Keys(fb[0]), (Keyset{"LoadInterstitialAd"}));
  EXPECT_EQ(Keys(fb[1]), (Keyset{"LoadInterstitialAd", "LoadRewardedAd"}));
  for (const auto& [k, v] : fb[1].params) EXPECT_EQ(v, AnalyticsValue(std::string("Click")));

  // The banner comes 3 s after the full-screen loads.
  const double at = Time::unscaledTime;
  // The two runs stop at 2.9 s and 3.1 s, one on each side of the delay.
  w.world.Run(2.9);
  EXPECT_TRUE(w.LoadsSince("banner", at).empty());
  w.world.Run(0.2);
  EXPECT_EQ(w.LoadsSince("banner", at).size(), 1u);
  EXPECT_GT(AdWorld::Network().BannerTop(), 0.0f) << "the Audience Network banner shows once loaded";
}

TEST(AdAdapters, AGoogleRewardedAdPaysOnlyWhenWatchedAndAnAudienceVideoPaysOnAnyClose) {
  struct Case {
    std::string adtype;
    bool watched;
    bool pays;
  };
  for (const Case& c : {Case{"1", true, true}, Case{"1", false, false}, Case{"2", true, true}, Case{"2", false, true}}) {
    AdWorld w(c.adtype);
    if (c.adtype == "1")
      w.google->LoadRewardedAd();
    else
      w.fb->LoadRewardedVideo();
    w.world.Run(0.05);
    // Clears the other pending rewards first, so that the gift branch is the only one the close
    // can pay.
    w.ads->resetBools();
    w.ads->isGiftCoins = true;
    w.ads->Reward("rt");
    w.world.Run(0.05);
    ASSERT_TRUE(AdWorld::Network().fullScreenShowing()) << c.adtype;
    if (c.watched) w.world.Run(100.2);
    // Both variants end with the same close; only the time run before it tells a watched ad from
    // one closed early.
    AdWorld::Network().CloseShowing();
    w.world.Run(0.5);
    // The gift branch reports the watched ad before it looks for the gift screen.
    EXPECT_EQ(w.world.Events("RewardAds_Watch"), c.pays ? 1 : 0)
        << c.adtype << (c.watched ? " watched" : " closed early");
  }
}

TEST(AdAdapters, AppShowClosesForEveryFullScreenAdAndOpensOneAndAHalfSecondsAfterItsClose) {
  AdWorld w("1");
  w.google->LoadLoadInterstitialAd();
  w.world.Run(0.05);
  EXPECT_TRUE(w.google->AppShow);
  w.ads->canshowInter = true;
  w.ads->ConfirmInter();
  EXPECT_FALSE(w.google->AppShow);
  w.world.Run(0.1);
  AdWorld::Network().CloseShowing();
  // Measured from the close: still shut at 1.4 s, open at 1.6 s.
  w.world.Run(1.4);
  EXPECT_FALSE(w.google->AppShow);
  w.world.Run(0.2);
  EXPECT_TRUE(w.google->AppShow);

  // The next-level and retry window: false at once, false again at 1.7 s, true at 3.7 s.
  w.google->callOffAppopen();
  EXPECT_FALSE(w.google->AppShow);
  // Without this the flag would simply still be false at 1.75 s, and the second shutting at 1.7 s
  // would go unseen. The runs then stop at 3.65 s and 3.8 s, around the opening at 3.7 s.
  w.google->AppShow = true;  // something else opens it meanwhile
  w.world.Run(1.75);
  EXPECT_FALSE(w.google->AppShow);
  w.world.Run(1.9);
  EXPECT_FALSE(w.google->AppShow);
  w.world.Run(0.15);
  EXPECT_TRUE(w.google->AppShow);
}

TEST(AdAdapters, TwoGoogleBannerLoadsThenAFailureHandTwoBannerLoadsToAudienceNetwork) {
  AdWorld w("1");
  w.SetFill("google", "banner", "never");
  w.google->LoadBanner();
  w.google->LoadBanner();
  const double at = Time::unscaledTime;
  // Long enough for the 3 s wait before the other network is tried. Only the audience entries are
  // counted, as Google loads may be in the list too.
  w.world.Run(3.2);
  int audience = 0;
  for (const auto& [network, when] : w.LoadsSince("banner", at)) audience += network == "audience";
  EXPECT_EQ(audience, 2);
}

TEST(AdAdapters, GoogleAppOpenShowsOnlyWithBothSwitchesAndLogsWhenNotReady) {
  AdWorld w("1");
  w.google->ShowAppOpenAd();
  EXPECT_EQ(w.world.log().Count("App open ad is not ready yet."), 1);
  w.google->LoadAppOpenAd();
  w.world.Run(0.05);
  EXPECT_TRUE(w.google->AppOpenReady);
  w.ads->appopenshow = "false";
  // The ad is ready by now and the log is empty, so the silence that follows is due to the switch
  // alone.
  w.world.log().Clear();
  w.google->ShowAppOpenAd();
  EXPECT_FALSE(AdWorld::Network().fullScreenShowing());
  EXPECT_EQ(w.world.log().lines().size(), 0u) << "nothing happens and nothing is logged";
  w.ads->appopenshow = "true";
  w.google->ShowAppOpenAd();
  w.world.Run(0.05);
  EXPECT_EQ(AdWorld::Network().showingDescription(), "google appOpen");
}
