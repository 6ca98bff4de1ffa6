#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"

// In the program as shipped: level 21 is lost on its clock and retried from the lose screen. The level
// stands again with its labels as a fresh load sets them, the screens the player then opens (the gift,
// the puzzle list) show what they always show, and the retried level runs out of time again and opens
// its lose screen again.
TEST(RetryScript, ALevelRetriedFromTheLoseScreenComesBackAsAFreshLoadGivesIt) {
  GameRun run("retry");
  run.Prefs([] {
    PlayerPrefs::SetInt("GameLevel", 20);
    GameRun::ClaimTodaysDailyReward();
  });
  const std::string script =
      "waitfor Pin_1 60\nwaitfor looseScreen 40\nwait 1.5\nclick \"Retry\"\nwait 1\nwaitfor Pin_1 20\n"
      "expect levelTxt 21\nexpect coinTxt 100\nexpect totalBallInCupTxt \"Balls In Cup: 0\"\n"
      "click giftBtn\nwait 0.5\nexpect giftTitleObj \"A gift for you!\"\nclick giftBackBtn\nwait 0.5\n"
      "click puzzleBtn\nwait 0.5\nexpect PuzzleEntry_1/Name \"Sunny Meadow\"\nclick backBtn\nwait 0.5\n"
      "waitfor looseScreen 40\nwait 1.5\nexpect looseScreen/retryBtn \"Retry\"\n";
  ASSERT_EQ(run.Play(script, 90), 0) << run.output();

  EXPECT_TRUE(run.HasEvent("Button_Click", "Level_Fail_Retry"));
  int loseScreens = 0;
  for (const auto& e : run.Events())
    loseScreens += e.value("event", "") == "PopUp_Open" && e.dump().find("Loose") != std::string::npos;
  EXPECT_EQ(loseScreens, 2) << "the lost level and the retried one";
  run.ReadPrefs([] { EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 20) << "a retry keeps the level"; });
}
