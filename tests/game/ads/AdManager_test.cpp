/*
 * Checks how the ads facade decides on a request: whether it reports it, which network it asks,
 * and when it shows the pop-up or restarts the pause between interstitials. Fill puts the networks
 * into a known state and marks a starting point; the test then calls ConfirmInter or Reward, and
 * Shown says which network was asked since that mark. Fill and Shown both clear the log and move
 * the mark, so log checks have to come before Shown. The last tests cover the pause timer, the
 * number list, the reward flags and the single instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "AdWorld.h"

namespace {
// The facade over every adapter as the loading scene makes them (AdWorld), with the no-ad pop-up and a
// 30 s pause between interstitials.
class AdFacadeTest : public testing::Test, protected AdWorld {
 protected:
  void SetUp() override {
    popup = GameObject::Create("PopupShow");
    // Starts hidden, so a visible pop-up later can only come from the facade.
    popup->SetActive(false);
    ads->PopupShow = popup;
    ads->intervalTime = 30;
    // Opens the way for a first interstitial; a test about the pause closes it again itself.
    ads->canshowInter = true;
  }
  /// Loads one ad of `kind` ("interstitial" or "rewarded") on each network, filled or not, so the
  /// readiness flags the facade reads come from real loads.
  void Fill(const std::string& kind, bool google, bool audience, bool yandex) {
    // The ad of the case before goes first, with whatever reload its close brings.
    if (Network().CloseShowing()) world.Run(0.05);
    // The fill rule has to be set before the loads below, as it decides how they end.
    for (auto [network, fill] : {std::pair{"google", google}, {"audience", audience}, {"yandex", yandex}})
      SetFill(network, kind, fill ? "always" : "never");
    if (kind == "interstitial") {
      // A bare `google` is the bool parameter in this method, so the adapter has to be reached
      // through `this`.
      this->google->LoadLoadInterstitialAd();
      fb->LoadInterstitial();
      yandexInter->LoadInterstitial();
    } else {
      this->google->LoadRewardedAd();
      fb->LoadRewardedVideo();
      yandexReward->LoadRewardedAd();
    }
    // Lets the loads succeed or fail before the facade reads the readiness flags.
    world.Run(0.05);
    // The Yandex adapter's flag is set by hand: its loads are the Yandex adapter's own work.
    (kind == "interstitial" ? yandexInter->YandexInterLoad : yandexReward->YandexRewadLoad) = yandex;
    // Forgets what the loads logged and called, so that Shown sees only what the test does next.
    world.log().Clear();
    shownBefore = Network().calls().size();
  }
  /// The one network show that was asked for since the last call, as "network kind" ("" for none).
  std::string Shown() {
    // A show counts from two sources: "show" calls on the network since the mark, and the
    // not-ready lines in the log. A Yandex adapter whose flag is set but which holds no ad leaves
    // only such a line, and it is reported as "yandex interstitial" or "yandex rewarded".
    std::string shown;
    int count = 0;
    const auto& calls = Network().calls();
    for (std::size_t i = shownBefore; i < calls.size(); ++i)
      if (calls[i].what == "show") {
        shown = calls[i].network + " " + calls[i].kind;
        ++count;
      }
    // The Yandex adapters, asked while they hold no ad, answer with their not-ready line.
    const std::map<std::string, std::string> yandexAsked{{"Interstitial is not ready yet", "yandex interstitial"},
                                                         {"RewardedAd is not ready yet", "yandex rewarded"}};
    for (const auto& line : world.log().lines())
      if (auto it = yandexAsked.find(line.text); it != yandexAsked.end()) {
        shown = it->second;
        ++count;
      }
    // Moves the mark on, so a second call reports only newer shows.
    shownBefore = calls.size();
    world.log().Clear();
    EXPECT_LE(count, 1) << "more than one network asked";
    return shown;
  }

  // Index into the network's call list of the first call that Shown has not looked at yet.
  std::size_t shownBefore = 0;
  GameObject* popup = nullptr;
};
}  // namespace

TEST_F(AdFacadeTest, NoAdsPreferenceEndsInterstitialsAndPaysRewardsWithoutAnAd) {
  PlayerPrefs::SetInt("GmNoAd", 1);
  // All the networks are filled, so the empty result below comes from the preference and not from
  // a lack of ads.
  Fill("interstitial", true, true, true);
  Fill("rewarded", true, true, true);
  ads->ConfirmInter();
  ads->Reward("rt");
  world.Run(0.2);
  EXPECT_EQ(world.Events("AdsCheck"), 0);
  // Read before Shown, which clears the log.
  EXPECT_EQ(world.log().Count("adstest"), 0);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(AdFacadeTest, MasterSwitchOffReportsNothingAndRewardShowsThePopup) {
  ads->showaAd = "false";
  Fill("interstitial", true, true, true);
  Fill("rewarded", true, true, true);
  ads->ConfirmInter();
  // With the switch off the interstitial request still leaves its log line, though no event is
  // recorded.
  EXPECT_EQ(world.log().Count("adstest"), 1);
  ads->Reward("rt");
  EXPECT_EQ(world.Events("AdsCheck"), 0);
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(AdFacadeTest, PreloadOffReportsBothRequestsAndDoesNothingElse) {
  ads->PreLoad = "false";
  Fill("interstitial", true, true, true);
  Fill("rewarded", true, true, true);
  ads->ConfirmInter();
  ads->Reward("rt");
  // One event for each request, unlike the master switch, which suppresses both.
  EXPECT_EQ(world.Events("AdsCheck"), 2);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(popup->activeSelf());
  // Still 0: a request that stops here does not start the 30 s pause.
  EXPECT_FLOAT_EQ(ads->timer, 0.0f);
}

TEST_F(AdFacadeTest, RequestDuringThePauseReportsButNeitherShowsNorRestartsThePause) {
  Fill("interstitial", true, true, true);
  ads->canshowInter = false;
  ads->timer = 5;
  ads->ConfirmInter();
  EXPECT_EQ(world.Events("AdsCheck"), 1);
  EXPECT_EQ(Shown(), "");
  // No time is run in this test, so the timer must still hold exactly the 5 it was given.
  EXPECT_FLOAT_EQ(ads->timer, 5.0f);
}

TEST_F(AdFacadeTest, InterstitialAsksNetworksInTheOrderOfTheAdType) {
  struct Case {
    std::string adtype;
    bool google, audience, yandex;
    std::string shown;
  };
  // Type "1" tries google then audience, type "2" audience then google, and type "3" audience then
  // yandex. A filled network outside the type's pair is not asked, so "1" with only yandex filled
  // shows nothing.
  const std::vector<Case> cases{
      {"1", true, true, true, "google interstitial"},
      {"1", false, true, true, "audience interstitial"},
      {"1", false, false, true, ""},
      {"2", true, true, true, "audience interstitial"},
      {"2", true, false, true, "google interstitial"},
      {"3", true, true, true, "audience interstitial"},
      {"3", true, false, true, "yandex interstitial"},
      {"3", true, false, false, ""},
  };
  for (const Case& c : cases) {
    ads->Adtype = c.adtype;
    Fill("interstitial", c.google, c.audience, c.yandex);
    // The request of the case before shut the gate and set the timer, so both are reset or the
    // later cases would stop at the pause.
    ads->canshowInter = true;
    ads->timer = 0;
    world.log().Clear();
    ads->ConfirmInter();
    EXPECT_EQ(Shown(), c.shown) << c.adtype << c.google << c.audience << c.yandex;
    // The pause starts again whether or not an ad was there.
    EXPECT_FALSE(ads->canshowInter);
    EXPECT_FLOAT_EQ(ads->timer, 30.0f);
  }
}

TEST_F(AdFacadeTest, RewardAsksNetworksInTheOrderOfTheAdTypeOrShowsThePopup) {
  struct Case {
    std::string adtype;
    bool google, audience, yandex;
    std::string shown;
  };
  // For type "3" google is filled in both cases and still passed over. Types "4" and empty name no
  // order, so they end in the pop-up even with all the networks filled.
  const std::vector<Case> cases{
      {"1", true, true, true, "google rewarded"},
      {"1", false, true, true, "audience rewarded"},
      {"2", true, true, true, "audience rewarded"},
      {"2", true, false, true, "google rewarded"},
      {"3", true, false, true, "yandex rewarded"},
      {"3", true, false, false, ""},
      {"1", false, false, true, ""},
      {"4", true, true, true, ""},
      {"", true, true, true, ""},
  };
  for (const Case& c : cases) {
    ads->Adtype = c.adtype;
    Fill("rewarded", c.google, c.audience, c.yandex);
    // Hidden again for each case, or the pop-up of one case would be taken for that of the next.
    popup->SetActive(false);
    world.log().Clear();
    ads->Reward("dd");
    EXPECT_EQ(Shown(), c.shown) << c.adtype << c.google << c.audience << c.yandex;
    EXPECT_EQ(popup->activeSelf(), c.shown.empty()) << c.adtype << c.google << c.audience << c.yandex;
  }
  // Rewarded requests leave the interstitial pause alone, however many are made.
  EXPECT_FLOAT_EQ(ads->timer, 0.0f);
}

TEST_F(AdFacadeTest, UnknownAdTypeReportsTheInterstitialButLeavesThePause) {
  for (const std::string adtype : {"", "4"}) {
    ads->Adtype = adtype;
    ads->canshowInter = true;
    ads->timer = 0;
    Fill("interstitial", true, true, true);
    ads->ConfirmInter();
    EXPECT_EQ(Shown(), "");
    // Unlike a known type with no ad ready, an unknown type leaves the gate open and the timer at
    // 0, though the request is still counted.
    EXPECT_TRUE(ads->canshowInter);
    EXPECT_FLOAT_EQ(ads->timer, 0.0f);
  }
  EXPECT_EQ(world.Events("AdsCheck"), 2);
}

TEST_F(AdFacadeTest, AdsCheckCarriesBothKeysOnceBothKindsHaveBeenAsked) {
  // No Fill in this test: the adapters record events of their own when they load, which would
  // upset the count of three.
  ads->Reward("rt");
  ads->ConfirmInter();
  ads->ConfirmInter();
  const auto& events = AnalyticsService::Recorded();
  ASSERT_EQ(events.size(), 3u);
  // Only the rewarded request has been made at this point, so the first event has one key; the
  // interstitial one joins from the second event on.
  EXPECT_EQ(events[0].params.size(), 1u);
  for (std::size_t i = 1; i < events.size(); ++i) {
    EXPECT_EQ(events[i].name, "AdsCheck");
    // Copied into a map so that the order of the keys does not matter and each can be looked up by
    // name.
    std::map<std::string, AnalyticsValue> params(events[i].params.begin(), events[i].params.end());
    EXPECT_EQ(params.size(), 2u);
    EXPECT_EQ(params["InterButtonClick"], AnalyticsValue(std::string("Click")));
    EXPECT_EQ(params["RewadButtonClick"], AnalyticsValue(std::string("Click")));
  }
}

TEST_F(AdFacadeTest, PauseRunsDownInGameTimeAndStandsStillWhileTimeIsStopped) {
  ads->timer = 0.5f;
  ads->canshowInter = false;
  // Uses up half of the 0.5 s, so about 0.25 s is left when time is stopped.
  world.Run(0.25);
  EXPECT_FALSE(ads->canshowInter);
  Time::timeScale = 0;
  // Four times what is left, yet the timer must not move while the time scale is 0.
  world.Run(1.0);
  EXPECT_FALSE(ads->canshowInter);
  EXPECT_GT(ads->timer, 0.2f);
  Time::timeScale = 1;
  // Slightly more than the remaining 0.25 s, so the gate opens within this run.
  world.Run(0.3);
  EXPECT_TRUE(ads->canshowInter);
}

TEST_F(AdFacadeTest, GenerateNoAppendsTheRangeEachCallAndShufflesTheWholeList) {
  ads->generateNo();
  ads->generateNo();
  // The second call adds to the list instead of replacing it: twice 16 numbers, 0 to 15.
  ASSERT_EQ(ads->intlist.size(), 32u);
  std::vector<int> sorted = ads->intlist;
  std::sort(sorted.begin(), sorted.end());
  for (int v = 0; v < 16; ++v) {
    // Sorted, each value fills two neighbouring places, so 3 sits at 6 and 7. This holds for any
    // shuffle as long as no number is lost or repeated.
    EXPECT_EQ(sorted[2 * v], v);
    EXPECT_EQ(sorted[2 * v + 1], v);
  }
}

TEST_F(AdFacadeTest, ResetBoolsClearsEveryPendingRewardFlag) {
  // Raises all seven flags first, so that a flag the reset leaves out shows up as still true.
  ads->isSkipLevel = ads->isUnlockPuzzle = ads->isLevelMultiplier = ads->isSpecialPinMultiplier = true;
  ads->isGiftCoins = ads->isSurpriseCoins = ads->isAddSeconds = true;
  ads->resetBools();
  for (bool flag : {ads->isSkipLevel, ads->isUnlockPuzzle, ads->isLevelMultiplier, ads->isSpecialPinMultiplier,
                    ads->isGiftCoins, ads->isSurpriseCoins, ads->isAddSeconds})
    EXPECT_FALSE(flag);
}

TEST_F(AdFacadeTest, ALaterFacadeRemovesItselfAndTheFirstOutlivesSceneLoads) {
  auto* second = world.Add<AdManager_Ovaro>("AdManager2");
  GameObject* secondObject = second->gameObject();
  // The object is only marked as being destroyed at this point, so it can still be read here.
  EXPECT_TRUE(secondObject->destroying());
  // The shared instance must still be the first facade; the later one may not take its place even
  // for a moment.
  EXPECT_EQ(AdManager_Ovaro::instance.get(), ads);
  EXPECT_EQ(ads->gameObject()->sceneIndex(), -1);
}
