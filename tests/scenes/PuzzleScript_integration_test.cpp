#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "support/GameRun.h"
#include "support/ShippedLevels.h"

// The puzzle collection, the golden pin and the multiplier bar played in the real program, through the
// scene as shipped.
// Level 5 carries a puzzle piece and level 7 a golden pin (beside the cup).

namespace {

constexpr int kPictures = 6;

int CollectedPieces() {
  int n = 0;
  for (int p = 0; p < kPictures; ++p)
    for (int i = 0; i < 9; ++i) n += PlayerPrefs::GetInt("Puzzle_" + std::to_string(p) + "_" + std::to_string(i), 0);
  return n;
}

}  // namespace

TEST(PuzzleScript, APieceWonInALevelFliesIntoItsPictureAndTheGameGoesOn) {
  GameRun run("puzzle5");
  run.Prefs([] { PlayerPrefs::SetInt("GameLevel", 4); });
  const std::string script = "wait 12\nclick closeDailyBtn\n" + GameRun::SolutionSteps(5) +
                             "wait 7\nclick \"Continue!\"\nwait 2\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 45), 0) << run.output();
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Puzzle_Unlock_Screen"));
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  run.ReadPrefs([] {
    EXPECT_EQ(CollectedPieces(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 5);
  });
}

TEST(PuzzleScript, TheLastPieceOfAPictureCollectsItsRewardBeforeTheWinScreen) {
  GameRun run("puzzle5done");
  run.Prefs([] {
    PlayerPrefs::SetInt("GameLevel", 4);
    PlayerPrefs::SetInt("collectPuzzle", 1);
    // Every piece but the first of the first picture.
    for (int p = 0; p < kPictures; ++p)
      for (int i = 0; i < 9; ++i) PlayerPrefs::SetInt("Puzzle_" + std::to_string(p) + "_" + std::to_string(i), p || i ? 1 : 0);
  });
  const std::string script = "wait 12\nclick closeDailyBtn\n" + GameRun::SolutionSteps(5) +
                             "wait 7\nclick \"Collect Reward!\"\nwait 4.5\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 50), 0) << run.output();
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  run.ReadPrefs([] {
    EXPECT_EQ(CollectedPieces(), kPictures * 9);
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 5);
    // 100 to start with, 200 for the picture and the level's own coins.
    EXPECT_GT(PlayerPrefs::GetInt("Coins"), 300);
  });
}

TEST(PuzzleScript, TheGoldenPinPaysItsBonusAndTheLevelPlaysOn) {
  GameRun run("golden7");
  run.Prefs([] { PlayerPrefs::SetInt("GameLevel", 6); });
  const auto& pins = ShippedLevels().at(6).pins;
  const auto golden = std::find_if(pins.begin(), pins.end(), [](auto& p) { return p.golden; });
  ASSERT_NE(golden, pins.end());
  const std::string script = "wait 12\nclick closeDailyBtn\npress Pin_" + std::to_string(golden - pins.begin() + 1) +
                             "\nwaitreal 1\nclick pinClaimBtn\nwaitreal 3\n" +
                             GameRun::SolutionSteps(7) + "wait 7\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 50), 0) << run.output();
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Special_Pin_Screen"));
  EXPECT_TRUE(run.HasEvent("Button_Click", "Special_Pin_Claim"));
  EXPECT_TRUE(run.HasEvent("PopUp_Open", "Win_Screen"));
  run.ReadPrefs([] {
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 7);
    // 100, the golden pin's 20 and level 7's coins (20 to 30).
    EXPECT_GE(PlayerPrefs::GetInt("Coins"), 140);
  });
}

TEST(PuzzleScript, TheWinScreensMultiplierPaysTheMultipliedCoinsOnceItsRewardIsPaid) {
  GameRun run("multiplier4");
  // "GmNoAd" pays a rewarded request at once, through the same reward dispatch an ad ends in.
  run.Prefs([] {
    PlayerPrefs::SetInt("GameLevel", 3);
    PlayerPrefs::SetInt("GmNoAd", 1);
  });
  const std::string script = "wait 12\nclick closeDailyBtn\n" + GameRun::SolutionSteps(4) +
                             "wait 5\nclick winRewardBtn\nwait 1\nclick claimBtn\nwait 4\n";
  ASSERT_EQ(run.Play(script, 45), 0) << run.output();
  EXPECT_TRUE(run.HasEvent("RewardAds_Watch", "Placement"));
  run.ReadPrefs([] {
    EXPECT_EQ(PlayerPrefs::GetInt("GameLevel"), 4);
    // Level 4 pays 20 to 30 coins; times two at the least is 40 or more on top of the 100.
    EXPECT_GE(PlayerPrefs::GetInt("Coins"), 140);
  });
}
