#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../config/StartupWorld.h"
#include "engine/core/Screen.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audience/FBAdManager_Ovaro.h"
#include "game/ads/google/GoogleAdMob_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsAppOpenAd_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsBanner_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsInterstitial_Ovaro.h"
#include "game/ads/yandex/YandexMobileAdsRewardedAd_Ovaro.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/yandex/YandexMobileAds.h"

namespace {
/// A network the test answers by hand: each load and show waits until the test says what happens.
class ScriptedSource : public yandex::YandexAdSource {
 public:
  struct Request {
    yandex::AdKind kind;
    std::string unit;
    std::function<void(const LoadResult&)> done;
  };
  yandex::AdTicket Load(yandex::AdKind kind, const std::string& unit, std::function<void(const LoadResult&)> done) override {
    loads.push_back({kind, unit, std::move(done)});
    return loads.size();
  }
  void Show(yandex::AdTicket ad, ShowEvents events) override { shows.push_back({ad, std::move(events)}); }
  void Destroy(yandex::AdTicket ad) override { destroyed.push_back(ad); }

  /// Answers the newest load.
  void Fill() { loads.back().done({true, ""}); }
  void Fail(const std::string& why) { loads.back().done({false, why}); }
  ShowEvents& showing() { return shows.back().second; }

  std::vector<Request> loads;
  std::vector<std::pair<yandex::AdTicket, ShowEvents>> shows;
  std::vector<yandex::AdTicket> destroyed;
};

class YandexAdsTest : public testing::Test {
 protected:
  void SetUp() override {
    source = std::make_shared<ScriptedSource>();
    yandex::MobileAds::SetSource(source);
    yandex::MobileAds::SetAgeRestrictedUser(false);
    ads = world.Add<AdManager_Ovaro>("AdManager");
    fb = world.Add<FBAdManager_Ovaro>("FBAds");
    google = world.Add<GoogleAdMob_Ovaro>("GoogleAds");
    inter = world.Add<YandexMobileAdsInterstitial_Ovaro>("YandexInter");
    rewarded = world.Add<YandexMobileAdsRewardedAd_Ovaro>("YandexRewarded");
    appOpen = world.Add<YandexMobileAdsAppOpenAd_Ovaro>("YandexAppOpen");
    banner = world.Add<YandexMobileAdsBanner_Ovaro>("YandexBanner");
    inter->YandexInterId = "y-inter";
    rewarded->YandexRewadadsId = "y-rewarded";
    appOpen->YandexAppopenId = "y-appopen";
    banner->YandexBannerId = "y-banner";
    ads->showaAd = ads->PreLoad = ads->appopenshow = "true";
    ads->Adtype = "3";
    world.log().Clear();
  }
  /// Log lines since the last call, in order, then one line per Audience Network load asked since.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& l : world.log().lines()) out.push_back(l.text);
    world.log().Clear();
    const auto& calls = SimulatedAdNetwork::Current().calls();
    for (; callsSeen < calls.size(); ++callsSeen)
      if (calls[callsSeen].what == "load" && calls[callsSeen].network == "audience")
        out.push_back(calls[callsSeen].kind == "rewarded" ? "ads: FBAdManager_Ovaro.LoadRewardedVideo"
                                                          : "ads: FBAdManager_Ovaro.LoadInterstitial");
    return out;
  }
  std::size_t callsSeen = 0;
  bool Logged(const std::string& text) {
    auto lines = Lines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

  StartupWorld world;
  std::shared_ptr<ScriptedSource> source;
  AdManager_Ovaro* ads = nullptr;
  FBAdManager_Ovaro* fb = nullptr;
  GoogleAdMob_Ovaro* google = nullptr;
  YandexMobileAdsInterstitial_Ovaro* inter = nullptr;
  YandexMobileAdsRewardedAd_Ovaro* rewarded = nullptr;
  YandexMobileAdsAppOpenAd_Ovaro* appOpen = nullptr;
  YandexMobileAdsBanner_Ovaro* banner = nullptr;
};
}  // namespace

TEST_F(YandexAdsTest, InterstitialLoadsShowsAndHandsBackToAudienceNetworkOnDismissal) {
  inter->LoadInterstitial();
  EXPECT_TRUE(yandex::MobileAds::ageRestrictedUser());
  ASSERT_EQ(source->loads.size(), 1u);
  EXPECT_EQ(source->loads[0].unit, "y-inter");
  EXPECT_EQ(source->loads[0].kind, yandex::AdKind::Interstitial);
  EXPECT_FALSE(inter->YandexInterLoad);
  source->Fill();
  EXPECT_TRUE(inter->YandexInterLoad);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Interstitial is requested", "HandleAdLoaded event received"}));

  // The facade finds Audience Network not ready and asks this network.
  ads->canshowInter = true;
  ads->ConfirmInter();
  ASSERT_EQ(source->shows.size(), 1u);
  source->showing().impression(std::nullopt);
  source->showing().shown();
  source->showing().clicked();
  source->showing().dismissed();
  auto lines = Lines();
  EXPECT_EQ(Count(lines, "HandleImpression event received with data: null"), 1);
  EXPECT_EQ(Count(lines, "HandleAdShown event received"), 1);
  EXPECT_EQ(Count(lines, "HandleAdClicked event received"), 1);
  EXPECT_EQ(Count(lines, "HandleAdDismissed event received"), 1);
  EXPECT_EQ(Count(lines, "ads: FBAdManager_Ovaro.LoadInterstitial"), 1) << "handed back at once";
  EXPECT_EQ(source->destroyed, (std::vector<yandex::AdTicket>{1}));
  EXPECT_TRUE(inter->interstitial == nullptr);

  // The flag stays up with nothing held: the facade asks again and this adapter says so.
  EXPECT_TRUE(inter->YandexInterLoad);
  ads->canshowInter = true;
  ads->ConfirmInter();
  EXPECT_EQ(source->shows.size(), 1u);
  EXPECT_TRUE(Logged("Interstitial is not ready yet"));
}

TEST_F(YandexAdsTest, FailuresHandBackAfterThreeSecondsOrAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* handBack;
    double after;  ///< seconds of game time before the hand-back
  };
  const Case cases[] = {
      {"interstitial load fails",
       [&] {
         inter->LoadInterstitial();
         source->Fail("no fill");
       },
       "ads: FBAdManager_Ovaro.LoadInterstitial", 3},
      {"rewarded load fails",
       [&] {
         rewarded->LoadRewardedAd();
         source->Fail("no fill");
       },
       "ads: FBAdManager_Ovaro.LoadRewardedVideo", 3},
      {"interstitial fails to show",
       [&] {
         inter->LoadInterstitial();
         source->Fill();
         inter->ShowInterstitial();
         source->showing().failedToShow("busy");
       },
       "ads: FBAdManager_Ovaro.LoadInterstitial", 0},
      {"rewarded fails to show",
       [&] {
         rewarded->LoadRewardedAd();
         source->Fill();
         rewarded->ShowRewardedAd();
         source->showing().failedToShow("busy");
       },
       "ads: FBAdManager_Ovaro.LoadRewardedVideo", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines();
    c.act();
    auto lines = Lines();
    const bool failedLoad = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l == "HandleAdFailedToLoad event received with message: no fill" ||
             l == "HandleAdFailedToShow event received with message: busy";
    });
    EXPECT_TRUE(failedLoad);
    if (c.after == 0) {
      EXPECT_EQ(Count(lines, c.handBack), 1);
      continue;
    }
    EXPECT_EQ(Count(lines, c.handBack), 0);
    world.Run(2.9);
    EXPECT_EQ(Count(Lines(), c.handBack), 0);
    world.Run(0.2);
    EXPECT_EQ(Count(Lines(), c.handBack), 1);
  }
}

TEST_F(YandexAdsTest, OnlyTheRewardEventPaysAndItsLineKeepsTheNetworksWording) {
  ads->resetBools();
  ads->isAddSeconds = true;
  rewarded->LoadRewardedAd();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"RewardedAd is not ready yet", "Rewarded Ad is requested"}));
  source->Fill();
  EXPECT_TRUE(rewarded->YandexRewadLoad);
  ads->Reward("rt");
  ASSERT_EQ(source->shows.size(), 1u);
  source->showing().rewarded(10, "coins");
  source->showing().dismissed();
  auto lines = Lines();
  EXPECT_EQ(Count(lines, "HandleRewarded event received: amout = 10, type = coins"), 1);
  EXPECT_EQ(Count(lines, "ads: FBAdManager_Ovaro.LoadRewardedVideo"), 1);

  // Dismissed without the reward event: nothing more to pay, the kind goes back at once.
  rewarded->LoadRewardedAd();
  source->Fill();
  rewarded->ShowRewardedAd();
  source->showing().dismissed();
  EXPECT_EQ(Count(Lines(), "ads: FBAdManager_Ovaro.LoadRewardedVideo"), 1);
  EXPECT_TRUE(rewarded->rewardedAd == nullptr);
}

TEST_F(YandexAdsTest, ReturnToTheForegroundFollowsTheGates) {
  struct Case {
    const char* name;
    const char* adtype;
    const char* showaAd;
    bool held;
    bool yandexShows;
    bool googleAsked;
  };
  const Case cases[] = {
      {"3 with a held ad", "3", "true", true, true, false},
      {"3 while loading", "3", "true", false, false, false},
      {"3 with ads off", "3", "false", true, false, false},
      {"1 asks Google", "1", "true", false, false, true},
      {"2 asks Google", "2", "true", true, false, true},
      {"other values", "4", "true", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ads->Adtype = c.adtype;
    ads->showaAd = c.showaAd;
    appOpen->LoadAppOpenAd();
    if (c.held) source->Fill();
    const auto shows = source->shows.size();
    Lines();
    yandex::AppStateObserver::Report(true);
    EXPECT_EQ(source->shows.size(), shows) << "going to the background shows nothing";
    yandex::AppStateObserver::Report(false);
    EXPECT_EQ(source->shows.size() - shows, c.yandexShows ? 1u : 0u);
    // Google, asked with no app-open ad of its own, says so.
    const auto lines = Lines();
    EXPECT_EQ(Count(lines, "App open ad is not ready yet."), c.googleAsked ? 1 : 0);
    if (c.yandexShows) {
      source->showing().dismissed();
      EXPECT_EQ(source->loads.back().kind, yandex::AdKind::AppOpen);
      EXPECT_FALSE(appOpen->YandexAppopenLoad) << "the next one loads at once";
    }
  }
}

TEST_F(YandexAdsTest, AFailingAppOpenLoadIsRetriedEveryThreeSeconds) {
  appOpen->LoadAppOpenAd();
  for (int round = 0; round < 3; ++round) {
    const auto loads = source->loads.size();
    source->Fail("no fill");
    EXPECT_TRUE(Logged("HandleAdFailedToLoad event received with message: no fill"));
    world.Run(2.9);
    EXPECT_EQ(source->loads.size(), loads);
    world.Run(0.2);
    EXPECT_EQ(source->loads.size(), loads + 1);
  }
}

TEST_F(YandexAdsTest, BannerAsksForTheStickySizeOfTheSafeAreaAndShowsOnceLoaded) {
  Screen::width = 1080;
  yandex::ScreenUtils::SetScreenScale(2.75f);
  EXPECT_EQ(banner->GetScreenWidthDp(), 392);
  banner->LoadBanner();
  ASSERT_TRUE(banner->banner);
  EXPECT_EQ(banner->banner->size().width, 392);
  EXPECT_TRUE(Logged("Banner is requested"));
  source->Fill();
  EXPECT_EQ(source->shows.size(), 1u);
  source->showing().impression(std::string("{\"revenue\":\"0.01\"}"));
  EXPECT_TRUE(Logged("HandleImpression event received with data: {\"revenue\":\"0.01\"}"));

  // A failing banner is only logged: no retry, nothing on screen.
  banner->LoadBanner();
  EXPECT_EQ(source->destroyed.size(), 1u) << "the old banner goes first";
  source->Fail("no fill");
  world.Run(5);
  EXPECT_TRUE(std::count_if(source->loads.begin(), source->loads.end(),
                            [](const auto& l) { return l.kind == yandex::AdKind::Banner; }) == 2);
  Screen::width = 450;
  yandex::ScreenUtils::SetScreenScale(1.15f);
}
