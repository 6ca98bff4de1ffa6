/*
 * Runs the audio ad drivers against the simulated audio ad SDK and checks when they ask for ads,
 * what they report and when the game's sound is paused. AudioAds sets the timings and results,
 * builds the persistent services and fills in the facade's fields; Start then lets the control
 * choose a driver from those fields and set it going. Run steps the world frame by frame and notes
 * when event keys appear, so tests can hold game times against the expected delays. The last two
 * tests call the SDK directly and check which configured result an ad ends with.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/ads/audio/AudioAdsDriver_Ovaro.h"
#include "game/ads/audio/AudioMobeAdsControl_Ovaro.h"
#include "platform/ads/audio/AudioAdSdk.h"
#include "support/TestWorld.h"

namespace {

using Driver = AudioMobeAdsControl_Ovaro::Driver;

/// The persistent ad objects with short audio ads: loaded in 0.5 s, 2 s long.
struct AudioAds {
  // The world comes first among the members, so it is built before the constructor body touches
  // the settings and the singletons. The two raw pointers are borrowed from the persistent
  // services and are not deleted here.
  TestWorld w;
  AdManager_Ovaro* ads;
  AudioMobeAdsControl_Ovaro* control;
  explicit AudioAds(const std::string& showType, const std::string& rewarded, bool vpn,
                    const std::string& results = "finished") {
    Settings::Current().Set("adNetwork.audiomob.audio.loadSeconds", 0.5);
    Settings::Current().Set("adNetwork.audiomob.audio.showSeconds", 2.0);
    Settings::Current().Set("audioAds.results", results);
    w.MakePersistentServices();
    ads = AdManager_Ovaro::instance.get();
    control = AudioMobeAdsControl_Ovaro::inastsh.get();
    ads->AudiomobAd = "true";
    ads->AudiomobAdShowType = showType;
    ads->audiomobAdRewad = rewarded;
    // The countdown is held as text and has to read as a whole number; "5.5" ends the requests
    // after the first played ad.
    ads->audioMobtime = "5";
    AdManager_Ovaro::VapnIsOn = vpn;
  }
  // VapnIsOn is static and outlives the world. Left true, it would steer the driver choice in
  // tests that run later in the same process.
  ~AudioAds() { AdManager_Ovaro::VapnIsOn = false; }

  // The driver is chosen inside OnAudioMobe, so the fields that decide it must be set before this
  // call. The tests count their delays from the end of Start.
  void Start() {
    control->OnAudioMobe();
    w.Frames(1);
    control->ShoWads();
  }
  /// Game seconds of the "AoudioMobe" event that first carried `key`.
  std::vector<double> Times(const std::string& key) const { return times_.count(key) ? times_.at(key) : std::vector<double>{}; }
  /// Steps `seconds`, noting when each key first shows up.
  void Run(double seconds) {
    const double end = Time::time + seconds;
    // The loop ends on the first frame at or past the end, so a run can overshoot by part of a
    // frame; tests leave margins such as 0.05 s around an expected moment.
    while (Time::time < end) {
      w.Frames(1);
      auto events = w.Events("AoudioMobe");
      // A driver's map is never emptied: an event that grew it is named by the key it added.
      for (; seen_ < events.size(); ++seen_) {
        // The first request carries one key, so the count goes from 0 to 1 and that key gets the
        // time. The played event carries two, and the last is the new one. A second request
        // carries the same two, the count stays at 2 and nothing is noted, so a key keeps the time
        // of its first appearance.
        const auto keys = TestWorld::Keys(events[seen_]);
        if (keys.size() > keysBefore_) times_[keys.back()].push_back(Time::time);
        keysBefore_ = keys.size();
      }
    }
  }
  int Requests() const { return AudioAdSdk::Current().requests(); }

 private:
  // Both counters last between runs, because Events returns the whole history each time and an
  // event must be handled once.
  std::size_t seen_ = 0, keysBefore_ = 0;
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

TEST(AudioAds, DriverChoiceTakesTheFirstMatchingRow) {
  // The rows fix an order of precedence: a VPN gives Organic even when rewarded is "true", then
  // rewarded "true" beats either show type. Marketing and Organic without a VPN need rewarded to
  // be exactly "false"; an empty text there gives None.
  struct Case { const char* s; const char* r; bool v; Driver d; } cases[] = {
      {"true", "false", false, Driver::Marketing},      {"false", "false", false, Driver::Organic},
      {"false", "false", true, Driver::Organic},        {"false", "true", false, Driver::MarketingRewarded},
      {"true", "true", false, Driver::MarketingRewarded}, {"true", "false", true, Driver::Organic},
      {"", "true", true, Driver::Organic},              {"", "false", false, Driver::None},
      {"true", "", false, Driver::None}};
  for (auto& c : cases)
    EXPECT_EQ(AudioMobeAdsControl_Ovaro::Choose(c.s, c.r, c.v), c.d) << c.s << "/" << c.r << "/" << c.v;
}

TEST(AudioAds, OnAudioMobeReportsAndActivatesOnlyWhileAudioAdsAreOn) {
  AudioAds a("false", "true", false);
  a.ads->AudiomobAd = "false";
  a.control->OnAudioMobe();
  a.control->ShoWads();
  // Five seconds is long enough for a started rewarded driver to have made its first request, so
  // zero requests shows that none was started.
  a.w.Step(5);
  EXPECT_TRUE(a.w.Events("Audioads").empty());
  EXPECT_FALSE(a.control->MarketingREWD->activeSelf());
  EXPECT_EQ(a.Requests(), 0);

  a.ads->AudiomobAd = "true";
  a.control->OnAudioMobe();
  ASSERT_EQ(a.w.Events("Audioads").size(), 1u);
  EXPECT_EQ(TestWorld::Keys(a.w.Events("Audioads")[0]), std::vector<std::string>{"Audio Ads Call"});
  EXPECT_TRUE(a.control->MarketingREWD->activeSelf());
  EXPECT_FALSE(a.control->organic->activeSelf());
  EXPECT_FALSE(a.control->Marketing->activeSelf());
}

TEST(AudioAds, MarketingDriverPlaysFirstAfterThreeSecondsThenEveryCountdownPlusOne) {
  AudioAds a("true", "false", false);
  a.Start();
  const double t0 = Time::time;
  // The two runs bracket the 3 s delay: nothing at 2.95 s, one request at 3.05 s.
  a.Run(3.0 - 0.05);
  EXPECT_EQ(a.Requests(), 0);
  a.Run(0.1);
  EXPECT_EQ(a.Requests(), 1);
  // The load still needs about 0.45 s here, so the pause comes with the request and not with the
  // start of playback.
  EXPECT_TRUE(AudioListener::pause());
  // 0.5 s to load, 2 s of ad, then the played event and the sound back.
  a.Run(2.6);
  ASSERT_EQ(a.Times("MarketingAudioAdShow").size(), 1u);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_TRUE(a.w.log().Contains("asdasdasdasdas", LogLevel::Info));
  // The next request: 1 s plus audioMobtime (5 s) after the ad ended.
  const double ended = a.Times("MarketingAudioAdShow")[0];
  // The ad ended at 5.5 s and the next request is due at 11.5 s. This run stops near 11.85 s,
  // while that request is still loading, which is why the sound is paused again.
  a.Run(6.2);
  EXPECT_EQ(a.Requests(), 2);
  EXPECT_TRUE(AudioListener::pause());
  const auto events = a.w.Events("AoudioMobe");
  EXPECT_EQ(TestWorld::Keys(events.back()),
            (std::vector<std::string>{"MarketingAudioAdReqvest", "MarketingAudioAdShow"}));
  EXPECT_NEAR(ended - t0, 3.0 + 0.5 + 2.0, 0.1);
}

TEST(AudioAds, OrganicDriverWithAVpnRequestsFourTimesInARun) {
  AudioAds a("true", "false", true);
  a.Start();
  EXPECT_TRUE(a.control->organic->activeSelf());
  a.Run(10.0 - 0.05);
  EXPECT_EQ(a.Requests(), 0);
  a.Run(0.1);
  EXPECT_EQ(a.Requests(), 1);
  // Each next one 130 to 144 s after the last ended (10 s delay, 120-134 s countdown).
  a.Run(2.5 + 10 + 120 - 0.2);
  // The first ad ended at 12.5 s, so the earliest next request is at 142.5 s; the clock stands at
  // about 142.35 s. The following 14.5 s pass the latest moment, 156.5 s.
  EXPECT_EQ(a.Requests(), 1);
  a.Run(14.5);
  EXPECT_EQ(a.Requests(), 2);
  // A full cycle lasts at most 146.5 s, so this leaves room for three more requests. Only two
  // come, because the driver stops once its count is 3: one first request and three repeats.
  a.Run(3 * 147.0);
  EXPECT_EQ(a.Requests(), 4);
  EXPECT_EQ(OrganicAudioAdsCallback_Ovaro::instash->count, 3);
  EXPECT_FALSE(AudioListener::pause());
}

TEST(AudioAds, AFailedOrganicAdIsRetriedThreeTimesThenTheDriverFallsSilent) {
  AudioAds a("false", "false", false, "failed");
  a.Start();
  a.Run(10.1);
  ASSERT_EQ(a.Requests(), 1);
  a.Run(0.6);  // the load answers, the ad fails
  // One event for the request and one for its failure. The retries add only failure events, which
  // gives the total of 4 below.
  EXPECT_EQ(a.w.Events("AoudioMobe").size(), 2u);
  a.Run(3 * 10.6 + 5);
  EXPECT_EQ(a.Requests(), 4);
  EXPECT_EQ(OrganicAudioAdsCallback_Ovaro::instash->fail, 3);
  // Three failures reported; the fourth changes nothing and the game's sound stays paused.
  EXPECT_EQ(a.w.Events("AoudioMobe").size(), 4u);
  a.Run(30);
  EXPECT_EQ(a.Requests(), 4);
  EXPECT_TRUE(AudioListener::pause());
}

TEST(AudioAds, RewardedMarketingDriverUsesItsOwnKeysAndPaysNothing) {
  AudioAds a("false", "true", false);
  const int coins = PlayerPrefs::GetInt("Coins", 100);
  a.Start();
  // The ad ends at 5.5 s and the next request is due much later, so exactly the request and the
  // played event are in by now.
  a.Run(6);
  const auto events = a.w.Events("AoudioMobe");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(TestWorld::Keys(events.back()),
            (std::vector<std::string>{"MarketingAudioAdReqvestREWAD", "MarketingAudioAdShowREWAD"}));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 100), coins);
}

TEST(AudioAds, ACountdownThatIsNoWholeNumberEndsTheDriversAdsAfterThePlayedOne) {
  AudioAds a("true", "false", false);
  a.ads->audioMobtime = "5.5";
  a.Start();
  a.Run(6);
  // The countdown text is read only after the ad is over, so the played event and the return of
  // the sound come before the format error.
  EXPECT_EQ(a.Times("MarketingAudioAdShow").size(), 1u);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_TRUE(a.w.log().Contains("Input string was not in a correct format", LogLevel::Error));
  a.Run(20);
  EXPECT_EQ(a.Requests(), 1);
}

TEST(AudioAds, StopAdEndsThePlayingAdAndTheChosenCountdown) {
  AudioAds a("true", "false", false);
  a.Start();
  a.Run(3.8);  // loaded and playing
  ASSERT_TRUE(AudioAdSdk::Current().playing());
  a.control->StopAd();
  // The sound is back as soon as StopAd returns, while the SDK's own state is checked only after
  // some frames.
  EXPECT_FALSE(AudioListener::pause());
  a.Run(0.1);
  EXPECT_FALSE(AudioAdSdk::Current().playing());
  EXPECT_TRUE(a.w.log().Contains("playback completed: Stopped", LogLevel::Info));
  // Stopped is not a played ad: no countdown, no next request.
  a.Run(20);
  EXPECT_EQ(a.Requests(), 1);
  EXPECT_TRUE(a.Times("MarketingAudioAdShow").empty());
}

TEST(AudioAdSdk, TheAdIsHeardWhileTheGamesSoundIsPausedAndEndsWithTheSetResult) {
  TestWorld w;
  Settings::Current().Set("adNetwork.audiomob.audio.loadSeconds", 0.5);
  Settings::Current().Set("adNetwork.audiomob.audio.showSeconds", 1.0);
  Settings::Current().Set("audioAds.results", "skipped, canceled");
  auto* backend = dynamic_cast<SilentAudioBackend*>(&AudioBackend::Current());
  ASSERT_NE(backend, nullptr);
  std::vector<AudioAdPlaybackResult> results;
  auto& sdk = AudioAdSdk::Current();
  sdk.AddPlaybackCompleted([&](AudioAdPlaybackResult r) { results.push_back(r); });
  AudioListener::SetPause(true);
  sdk.RequestAndPlay();
  w.Step(0.6);
  ASSERT_TRUE(sdk.playing());
  EXPECT_EQ(backend->played().back().clip, "audio ad");
  // The refused request reports Failed at once and uses up no configured result: the ad already
  // playing still ends with "skipped", the first word.
  sdk.RequestAndPlay();  // one at a time
  w.Step(1.0);
  EXPECT_FALSE(sdk.playing());
  EXPECT_EQ(results, (std::vector<AudioAdPlaybackResult>{AudioAdPlaybackResult::Failed, AudioAdPlaybackResult::Skipped}));
  sdk.RequestAndPlay();
  w.Step(2.0);
  EXPECT_EQ(results.back(), AudioAdPlaybackResult::Canceled);
}

TEST(AudioAdSdk, AWordThatNamesNoResultIsLeftOutAndTheLogSaysSo) {
  TestWorld w;
  Settings::Current().Set("adNetwork.audiomob.audio.loadSeconds", 0.5);
  Settings::Current().Set("adNetwork.audiomob.audio.showSeconds", 1.0);
  struct Case {
    const char* results;
    std::vector<AudioAdPlaybackResult> played;  // three ads in a row
    const char* logged;
  } cases[] = {
      {"skipped, bogus", {AudioAdPlaybackResult::Skipped, AudioAdPlaybackResult::Skipped, AudioAdPlaybackResult::Skipped},
       "unknown result \"bogus\" in audioAds.results; left out"},
      {"bogus", {AudioAdPlaybackResult::Finished, AudioAdPlaybackResult::Finished, AudioAdPlaybackResult::Finished},
       "audioAds.results names no result; every ad ends finished"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.results);
    Settings::Current().Set("audioAds.results", c.results);
    std::vector<AudioAdPlaybackResult> results;
    auto& sdk = AudioAdSdk::Current();
    // The handler refers to the results of this round, so it is removed before they go out of
    // scope.
    const int id = sdk.AddPlaybackCompleted([&](AudioAdPlaybackResult r) { results.push_back(r); });
    for (int i = 0; i < 3; ++i) {
      sdk.RequestAndPlay();
      // Two seconds cover the 1.5 s of load and ad; a request made while the last ad still played
      // would end as Failed.
      w.Step(2.0);
    }
    sdk.RemovePlaybackCompleted(id);
    EXPECT_EQ(results, c.played);
    EXPECT_TRUE(w.log().Contains(c.logged, LogLevel::Warning));
    EXPECT_FALSE(w.log().Contains("read as finished", LogLevel::Warning));
  }
}
