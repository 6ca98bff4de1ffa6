#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"

// The race played in the real program: the game scene as shipped holds the race panel, so a won race
// level opens its win screen and pays, and the last race level ends on the race result.

TEST(RaceScript, FirstRaceLevelStartsTheRaceAndWinsOnToTheNextLevel) {
  GameRun run("race11");
  run.Prefs([] { PlayerPrefs::SetInt("GameLevel", 10); });
  const std::string script = "wait 12\nclick closeDailyBtn\nclick startBtn\n" + GameRun::SolutionSteps(11) +
                             "wait 7\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 40), 0) << run.output();

  EXPECT_TRUE(run.HasEvent("Button_Click", "Start_Race"));
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  EXPECT_TRUE(run.HasEvent("Button_Click", "Level_Win_Claim"));
  EXPECT_FALSE(run.HasEvent("PopUp_Open", "Race_Result_Screen"));
  run.ReadPrefs([] {
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("RaceLevel"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("RaceData"));
    EXPECT_GT(PlayerPrefs::GetInt("Coins"), 100);
  });
}

TEST(RaceScript, LastRaceLevelEndsOnTheResultWhoseClaimLeadsToTheWinScreen) {
  GameRun run("race20");
  run.Prefs([] {
    PlayerPrefs::SetInt("GameLevel", 19);
    PlayerPrefs::SetInt("RaceLevel", 9);
    PlayerPrefs::SetInt("RaceData", 0);
  });
  const std::string script = "wait 12\nclick closeDailyBtn\n" + GameRun::SolutionSteps(20) +
                             "wait 5\nclick raceClaimBtn\nwait 5\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 50), 0) << run.output();

  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Race_Result_Screen"));
  EXPECT_TRUE(run.HasEvent("Race_Result", "Player_Rank"));
  EXPECT_TRUE(run.HasEvent("Button_Click", "Race_Result_Claim"));
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  EXPECT_TRUE(run.HasEvent("Button_Click", "Level_Win_Claim"));
  run.ReadPrefs([] {
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("RaceLevel"));
    EXPECT_FALSE(PlayerPrefs::HasKey("RaceData"));
    // 100 to start with, the race's 200 and the level's own coins.
    EXPECT_GT(PlayerPrefs::GetInt("Coins"), 300);
  });
}
