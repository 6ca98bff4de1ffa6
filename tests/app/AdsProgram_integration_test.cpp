#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "support/ShippedLevels.h"
#include "support/StoredPrefs.h"
#include "tools/devbackend/DevBackendProcess.h"

// The game program with the stand-in backend switching the ads on (ad type "1"): level 21 is a hard
// 10-s level, so it is lost by waiting, and the lose screen's rewarded buttons are played headless; a
// golden pin's bonus screen asks for its rewarded ad too.
namespace {
struct Played {
  int code = -1;
  std::string output;
  std::vector<nlohmann::json> events;
};

class AdsProgram : public testing::Test {
 protected:
  AdsProgram() : folder("ads_program"), backend(folder.path()) {
    EXPECT_TRUE(backend.ready());
    EXPECT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("GameLevel", 20);
    // Today's daily reward is claimed, so no calendar holds the hard level's countdown.
    PlayerPrefs::SetInt("DailyRewardsLastDay", 1);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    PlayerPrefs::SetString("DailyRewardsLastTime", std::to_string(now.count()));
    PlayerPrefs::Close();
  }

  Played Play(const std::string& script, const std::string& extra = "") {
    std::ofstream(folder.path() / "script.txt") << script;
    const std::string cmd = std::string(OVARO_BINARY_DIR) + "/ovaro --headless --seed 5 --run-for 90 --data-dir '" +
                            folder.path().string() + "'" + backend.GameSettings() +
                            " --set loading.reviewPopup=false " + extra + " --script '" +
                            (folder.path() / "script.txt").string() + "' > '" + (folder.path() / "run.out").string() +
                            "' 2>&1";
    Played run;
    run.code = std::system(cmd.c_str());
    run.output = ReadWholeFile(folder.path() / "run.out");
    std::ifstream events(folder.path() / "analytics" / "events.jsonl");
    for (std::string line; std::getline(events, line);) run.events.push_back(nlohmann::json::parse(line));
    return run;
  }
  static int Count(const Played& run, const std::string& event, const std::string& key, const nlohmann::json& value) {
    int n = 0;
    for (const auto& e : run.events)
      if (e["event"] == event && e["params"].contains(key) && e["params"][key] == value) ++n;
    return n;
  }

  TempFolder folder;
  DevBackendProcess backend;
};

// The lose screen is open by then, and waits: loading (at most its 15-s limit), the app-open ad, the
// level's 10 s and the 2-s delay.
const std::string kUntilLost = "wait 45\n";
}  // namespace

TEST_F(AdsProgram, LoadingEndsOnAnAppOpenAdAndSkipLevelPaysTheNextLevelAfterARewardedAd) {
  const Played run = Play(kUntilLost + "click skipBtn\nwait 10\n");
  ASSERT_EQ(run.code, 0) << run.output;
  // Each "GoogleAds" report carries every key reported before, so the app-open's shows up from then on.
  EXPECT_GE(Count(run, "GoogleAds", "AppOpenImpressionCount", "Click"), 1) << "the app-open ad showed";
  EXPECT_GE(Count(run, "GoogleAds", "RewadImpressionCount", "Click"), 1);
  EXPECT_EQ(Count(run, "RewardAds_Watch", "Placement", "Skip_Level"), 1);
  EXPECT_EQ(Count(run, "Level_Failed", "Skip_Level", true), 1);
  EXPECT_EQ(StoredInt(folder.path(), "GameLevel"), 21);
}

TEST_F(AdsProgram, AddSecondsRestartsTheHardLevelWithTwoMoreSecondsBehindABubbleBurst) {
  // After the ad the level starts again: the bubbles burst towards the clock, which shows the old 10 s and
  // 1.5 s later the new 12 s. It is lost again and retried, which reports its time.
  const Played run = Play(kUntilLost +
                          "click addMoreSecondsBtn\nwaitfor bubbleAnim 30\nexpect levelTimerTxt \"Time = 00:10\"\n"
                          "wait 2\nexpect levelTimerTxt \"Time = 00:12\"\nwait 18\nclick \"Retry\"\nwait 1\n");
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Count(run, "RewardAds_Watch", "Placement", "Add_Level_Seconds"), 1);
  EXPECT_EQ(Count(run, "Level_Failed", "Add_More_Seconds", true), 1);
  EXPECT_EQ(Count(run, "Level_Failed", "LevelTime_Seconds", 12), 1) << "the retried level had 10 + 2 seconds";
  EXPECT_EQ(StoredInt(folder.path(), "GameLevel"), 20);
}

TEST_F(AdsProgram, WithNoFillAnywhereTheNoAdWindowShowsAndNothingIsPaid) {
  // The pop-up's close button can only be clicked while the pop-up shows.
  const Played run = Play(kUntilLost + "click skipBtn\nwait 1\nclick PopupShowButton\nwait 1\n",
                       "--set adNetwork.fillAll=never");
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_GE(Count(run, "GoogleAds", "RewadLoadFail", "Click"), 1);
  EXPECT_EQ(Count(run, "RewardAds_Watch", "Placement", "Skip_Level"), 0);
  EXPECT_EQ(StoredInt(folder.path(), "GameLevel"), 20);
}

// A plain level with a golden pin: the pin pulled first opens the bonus screen, whose multiplier bar is
// taken at once, while its arrow still sweeps the first zone (x2 of the 20-coin bonus). After the rewarded
// ad the claim button shows the multiplied 40, and the claim pays exactly that.
TEST_F(AdsProgram, TheGoldenPinsMultiplierPaysWhatItsClaimButtonShowsAfterARewardedAd) {
  const int level = FirstPlainLevel([](const LevelData& l) {
    return std::count_if(l.pins.begin(), l.pins.end(), [](const LevelPin& p) { return p.golden; }) == 1;
  });
  ASSERT_GT(level, 0) << "no plain level of the first 40 has one golden pin";
  const auto& pins = ShippedLevels()[level - 1].pins;
  const auto golden = std::find_if(pins.begin(), pins.end(), [](const LevelPin& p) { return p.golden; }) - pins.begin();
  ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
  PlayerPrefs::SetInt("GameLevel", level - 1);
  PlayerPrefs::Close();

  const Played run = Play("waitfor Pin_1 60\nwait 1\npress Pin_" + std::to_string(golden + 1) +
                          "\nwaitfor pinRewardBtn 10\nexpect pinRewardBtn/coin_text 40\nclick pinRewardBtn\nwait 10\n"
                          "expect pinClaimBtn/btnCoinTxt 40\nclick pinClaimBtn\nwait 4\n");
  ASSERT_EQ(run.code, 0) << "level " << level << ": " << run.output;
  EXPECT_EQ(Count(run, "PopUp_Open", "Special_Pin_Screen", "Open"), 1);
  EXPECT_EQ(Count(run, "RewardAds_Watch", "Placement", "Pin_Coin_Multiplier"), 1);
  EXPECT_EQ(Count(run, "Button_Click", "Special_Pin_Claim", "Click"), 1);
  EXPECT_EQ(StoredInt(folder.path(), "Coins"), 100 + 40);
  EXPECT_EQ(StoredInt(folder.path(), "GameLevel"), level - 1);
}
