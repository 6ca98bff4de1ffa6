/*
 * Takes simulated ads through loading, showing and closing and checks the exact order of the
 * events the game receives. Load records each event's name, and Seen returns the names so far and
 * empties the list, so a check covers only what came since the previous one. Events do not arrive
 * inside Load or Show but on later frames, so the world is stepped between a call and its check.
 * The rules that decide whether a load is filled are tested on their own first.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {
// The switch has no default, so a compiler can warn when an event type is added without a name
// here. The last return covers a value outside the enum.
const char* Name(AdEventType t) {
  switch (t) {
    case AdEventType::Loaded: return "loaded";
    case AdEventType::LoadFailed: return "load failed";
    case AdEventType::Opened: return "opened";
    case AdEventType::Impression: return "impression";
    case AdEventType::Paid: return "paid";
    case AdEventType::Clicked: return "clicked";
    case AdEventType::RewardEarned: return "reward";
    case AdEventType::Closed: return "closed";
    case AdEventType::FailedToShow: return "failed to show";
  }
  return "?";
}

class SimulatedAdNetworkTest : public testing::Test {
 protected:
  SimulatedAdNetworkTest() : world(false), network(SimulatedAdNetwork::Current()) {
    // Fixed times that the steps in the tests rely on: 0.9 s is before an interstitial's answer
    // and 1.1 s after it.
    Settings::Current().Set("adNetwork.google.interstitial.loadSeconds", 1.0);
    Settings::Current().Set("adNetwork.google.interstitial.showSeconds", 3.0);
    Settings::Current().Set("adNetwork.google.rewarded.showSeconds", 5.0);
  }

  // The network and kind match the settings keys, as in adNetwork.google.interstitial.fill, while
  // the format says how the ad is presented. The callback writes into this fixture.
  AdId Load(const std::string& kind, std::string unitId = "unit-1", AdFormat format = AdFormat::FullScreen) {
    SimulatedAdRequest r{.network = "google", .networkName = "Google Mobile Ads", .kind = kind,
                         .kindName = kind == "rewarded" ? "Rewarded" : "Interstitial", .unitId = std::move(unitId),
                         .format = format};
    return network.Load(r, [this](const SimulatedAdEvent& e) {
      seen.push_back(Name(e.type));
      if (e.type == AdEventType::Closed) closedWithReward = e.rewardEarned;
      // Keeps the last text that was not empty; a later success does not clear it.
      if (!e.error.empty()) lastError = e.error;
    });
  }
  /// What arrived since the last call, joined by commas.
  std::string Seen() {
    std::string out;
    for (const auto& s : seen) out += (out.empty() ? "" : ",") + s;
    seen.clear();
    return out;
  }

  // Declared before network, because members are initialised in this order and the world must
  // exist when the current network is asked for.
  TestWorld world;
  SimulatedAdNetwork& network;
  std::vector<std::string> seen;
  std::string lastError;
  bool closedWithReward = false;
};
}  // namespace

TEST(FillRule, ReadsEveryFormAndRejectsTheRest) {
  struct Case {
    std::string text;
    std::string fills;  // what five loads in a row do; "" for a rule that does not parse
  };
  // A list starts over when it runs out, so "fail,fill" gives 01010, and spaces around its words
  // are ignored. A number is a probability, with 0 and 1 included; a value outside that range or
  // with trailing text is rejected.
  const std::vector<Case> cases{
      {"always", "11111"},    {"never", "00000"},   {"fail,fill", "01010"}, {" fill , fill, fail ", "11011"},
      {"0", "00000"},         {"1", "11111"},       {"1.5", ""},            {"-0.1", ""},
      {"sometimes", ""},      {"fill,maybe", ""},   {"", ""},               {"0.5x", ""},
  };
  for (const Case& c : cases) {
    auto rule = FillRule::Parse(c.text);
    ASSERT_EQ(rule.has_value(), !c.fills.empty()) << c.text;
    if (!rule) continue;
    std::string fills;
    for (int i = 0; i < 5; ++i) fills += rule->Next() ? '1' : '0';
    EXPECT_EQ(fills, c.fills) << c.text;
  }
}

TEST(FillRule, AProbabilityFollowsTheGamesSeededRandom) {
  auto draw = [] {
    // Seeded again for each draw, so both runs must give the same forty results.
    Random::InitState(42);
    auto rule = *FillRule::Parse("0.5");
    std::string fills;
    for (int i = 0; i < 40; ++i) fills += rule.Next() ? '1' : '0';
    return fills;
  };
  const std::string first = draw();
  EXPECT_EQ(draw(), first);
  // Both outcomes must occur, or a rule stuck on one answer would pass the comparison above.
  EXPECT_NE(first.find('1'), std::string::npos);
  EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(SimulatedAdNetworkTest, LoadsAnswerAfterTheLoadTimeAndASequenceRunsOnAcrossLoads) {
  Settings::Current().Set("adNetwork.google.interstitial.fill", std::string("fail,fill"));
  AdId first = Load("interstitial");
  EXPECT_EQ(Seen(), "") << "never inside Load";
  world.Step(0.9);
  EXPECT_EQ(Seen(), "");
  world.Step(0.2);
  EXPECT_EQ(Seen(), "load failed");
  EXPECT_NE(lastError.find("No fill"), std::string::npos) << lastError;
  EXPECT_FALSE(network.IsLoaded(first));
  // The place in the list belongs to the network, not to one ad: the first load used "fail", so
  // this one gets "fill".
  AdId second = Load("interstitial");
  world.Step(1.1);
  EXPECT_EQ(Seen(), "loaded");
  EXPECT_TRUE(network.IsLoaded(second));

  // fillAll overrides every kind; a bad rule fails the load with a text naming the setting.
  Settings::Current().Set("adNetwork.fillAll", std::string("never"));
  Load("interstitial");
  world.Step(1.1);
  EXPECT_EQ(Seen(), "load failed");
  // A rule that cannot be read is not reported when it is set; it comes back as an ordinary failed
  // load.
  Settings::Current().Set("adNetwork.fillAll", std::string("often"));
  Load("interstitial");
  world.Step(1.1);
  EXPECT_EQ(Seen(), "load failed");
  EXPECT_NE(lastError.find("\"often\""), std::string::npos) << lastError;
}

TEST_F(SimulatedAdNetworkTest, AnEmptyUnitIdFailsWithAClearText) {
  Load("interstitial", "");
  // Two frames are far less than the one-second load time, so an empty id fails without waiting
  // for it.
  world.Frames(2);
  EXPECT_EQ(Seen(), "load failed");
  EXPECT_NE(lastError.find("ad unit id is empty"), std::string::npos) << lastError;
}

TEST_F(SimulatedAdNetworkTest, AFullScreenAdCoversTheGameHoldsItsSoundAndClosesByItselfHeadless) {
  AdId ad = Load("interstitial");
  world.Step(1.1);
  // Throws away "loaded", so the next check starts with the events of the showing.
  Seen();
  network.Show(ad);
  EXPECT_EQ(Seen(), "") << "events arrive on a later frame";
  world.Frames(1);
  EXPECT_EQ(Seen(), "opened,impression,paid");
  EXPECT_TRUE(network.fullScreenShowing());
  EXPECT_TRUE(AudioListener::pause());
  // The ad's own three seconds must therefore run on even though game time is stopped.
  EXPECT_EQ(Time::timeScale, 0.0f) << "the game stands still behind the ad";
  // The picture names the network, the kind and the unit, and has a close button.
  ASSERT_TRUE(GameObject::Find("AdFullScreen"));
  auto* unit = GameObject::Find("AdUnitId");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->GetComponent<Text>()->text, "unit-1");
  EXPECT_EQ(GameObject::Find("AdNetwork")->GetComponent<Text>()->text, "Google Mobile Ads");
  EXPECT_TRUE(GameObject::Find("AdClose")->GetComponent<Button>());

  // Showing it again while it is up fails, but the running ad is not disturbed and still closes on
  // time.
  network.Show(ad);
  world.Frames(1);
  EXPECT_EQ(Seen(), "failed to show");
  world.Step(3.0);
  EXPECT_EQ(Seen(), "closed");
  EXPECT_FALSE(network.fullScreenShowing());
  EXPECT_FALSE(AudioListener::pause());

  // Sound already held by someone else (an audio ad) stays held after the ad, unless they let it go
  // while the ad was up.
  for (bool letGo : {false, true}) {
    AudioListener::SetPause(true);
    AdId next = Load("interstitial");
    world.Step(1.1);
    network.Show(next);
    world.Step(1.0);
    if (letGo) AudioListener::SetPause(false);
    // 1.0 s and 2.5 s make 3.5 s, past the three-second showing, so the ad has closed by itself.
    world.Step(2.5);
    EXPECT_FALSE(network.fullScreenShowing());
    EXPECT_EQ(AudioListener::pause(), !letGo) << letGo;
  }
  // Someone else's hold on the sound is left in place by the ad, so the test has to release it.
  AudioListener::SetPause(false);
  Seen();
  EXPECT_EQ(Time::timeScale, 1.0f);
  // The picture's objects are given one more frame to disappear after the closing.
  world.Frames(1);
  EXPECT_FALSE(GameObject::Find("AdFullScreen"));
}

TEST_F(SimulatedAdNetworkTest, ARewardedAdPaysAtTheEndOfItsCountdownAndNotWhenClosedEarly) {
  AdId watched = Load("rewarded", "unit-r", AdFormat::Rewarded);
  AdId skipped = Load("rewarded", "unit-r", AdFormat::Rewarded);
  world.Step(1.1);
  Seen();
  network.Show(watched);
  // 0.2 s of the five are left, and the countdown rounds up, so it reads 1 s and not 0.
  world.Step(4.8);
  EXPECT_EQ(Seen(), "opened,impression,paid");
  EXPECT_EQ(GameObject::Find("AdCountdown")->GetComponent<Text>()->text, "Reward in 1 s");
  // The reward must come before the closing, so that the game knows of it when the ad goes away.
  world.Step(1.0);
  EXPECT_EQ(Seen(), "reward,closed");
  EXPECT_TRUE(closedWithReward);

  network.Show(skipped);
  // Two of the five seconds: closing now must not pay.
  world.Step(2.0);
  Seen();
  // The player's close button, as a tap would press it.
  ASSERT_TRUE(UiSystem::Click(world.engine().GetSystem<UiSystem>().FindButtonByName("AdClose")));
  world.Frames(1);
  EXPECT_EQ(Seen(), "closed");
  EXPECT_FALSE(closedWithReward);
}

TEST_F(SimulatedAdNetworkTest, InTheWindowTheAdWaitsForThePlayerWhoMayTapIt) {
  network.SetPlayerCloses(true);
  AdId ad = Load("interstitial");
  world.Step(1.1);
  network.Show(ad);
  // Well past the three seconds after which the ad would otherwise close by itself.
  world.Step(10);
  EXPECT_TRUE(network.fullScreenShowing());
  EXPECT_EQ(network.showingDescription(), "google interstitial");
  EXPECT_TRUE(network.ClickShowing());
  EXPECT_TRUE(network.CloseShowing());
  // Nothing is showing any more, so a second close reports false and adds no second "closed"
  // event.
  EXPECT_FALSE(network.CloseShowing());
  world.Frames(1);
  // The list was not emptied earlier in this test, so it holds the ad's whole life in order.
  EXPECT_EQ(Seen(), "loaded,opened,impression,paid,clicked,closed");
}

TEST_F(SimulatedAdNetworkTest, ADestroyedAdSendsNothingMore) {
  AdId ad = Load("interstitial");
  // Destroyed while still loading: the answer due after one second must be dropped.
  network.Destroy(ad);
  world.Step(2);
  EXPECT_EQ(Seen(), "");
  // Showing a destroyed ad is ignored without even a "failed to show".
  network.Show(ad);
  world.Frames(1);
  EXPECT_EQ(Seen(), "");
}

TEST_F(SimulatedAdNetworkTest, ABannerSitsAtTheBottomUntilHidden) {
  AdId banner = Load("banner", "unit-b", AdFormat::Banner);
  world.Step(1.1);
  // A loaded banner takes up no room until it is shown; 0 means there is none at the bottom.
  EXPECT_EQ(network.BannerTop(), 0.0f);
  network.ShowBanner(banner);
  world.Frames(1);
  EXPECT_GT(network.BannerTop(), 0.0f);
  EXPECT_TRUE(network.ClickBanner());
  world.Frames(1);
  EXPECT_EQ(Seen(), "loaded,impression,paid,clicked");
  network.HideBanner(banner);
  EXPECT_EQ(network.BannerTop(), 0.0f);
  // Hiding keeps the banner loaded, so it can be shown again without a new load.
  network.ShowBanner(banner);
  world.Frames(1);
  EXPECT_EQ(Seen(), "") << "showing it again is not a new impression";
}
