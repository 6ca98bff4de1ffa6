#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/RaceEndScreen_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

TEST(RaceRemaining, FollowsTheThreeRaceWindowsAndKeepsItsValueBetweenThem) {
  struct Case {
    int level, expected;
  };
  // -1 stands for "kept": the value passed in comes back.
  const Case cases[] = {{9, -1}, {10, 10}, {11, 9}, {19, 1}, {20, 0}, {21, -1}, {29, -1}, {30, 10}, {40, 0},
                        {41, -1}, {44, -1}, {45, 10}, {54, 1}, {55, 0}, {56, -1}, {260, -1}};
  for (auto c : cases) EXPECT_EQ(PlayerRace_Ovaro::RemainingRaceLevels(c.level, -1), c.expected) << c.level;
}

namespace {

// The game scene as shipped, on a race level, with a small script whose standings the tests choose.
class RaceTest : public ::testing::Test {
 protected:
  void Load(int gameLevel, int raceLevel = 0) {
    w.MakePersistentServices();
    GlobalValues_Ovaro::SetGameLevel(gameLevel);
    if (raceLevel) PlayerPrefs::SetInt("RaceLevel", raceLevel);
    PlayerPrefs::SetInt("RaceData", 0);
    w.engine().LoadSceneNow(1);
    w.Frames(1);
    ASSERT_TRUE(PlayerRace_Ovaro::Instance);
    race().ranksData = {script};
  }
  PlayerRace_Ovaro& race() { return *PlayerRace_Ovaro::Instance; }
  void SetStanding(int raceLevel, std::vector<float> positions) {
    script.playerPosData[static_cast<std::size_t>(raceLevel)].playerPose = std::move(positions);
    if (PlayerRace_Ovaro::Instance) race().ranksData = {script};
  }
  /// The place badge racer i shows, counted from 0.
  int PlaceOf(int i) {
    for (std::size_t p = 0; p < race().rankSprites.size(); ++p)
      if (race().playersRank[static_cast<std::size_t>(i)]->sprite == race().rankSprites[p]) return static_cast<int>(p);
    return -1;
  }
  int DrawOrderOf(int i) { return race().playerSliders[static_cast<std::size_t>(i)]->transform()->GetSiblingIndex(); }

  TestWorld w;
  RankData script;
};

}  // namespace

TEST_F(RaceTest, FirstPushShowsTheFirstStandingAndCountsOneRaceLevel) {
  SetStanding(0, {30, 10, 50, 20, 40});
  Load(10);
  race().pushRank();
  w.Step(0.6);
  EXPECT_EQ(PlayerPrefs::GetInt("RaceLevel"), 1);
  EXPECT_FLOAT_EQ(race().playerSliders[0]->value(), 30);
  EXPECT_FLOAT_EQ(race().playerSliders[2]->value(), 50);
  EXPECT_EQ(race().playerRank, 2);
  const int places[] = {2, 4, 0, 3, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(PlaceOf(i), places[i]) << i;
    EXPECT_EQ(DrawOrderOf(i), 4 - places[i]) << i;  // the leader drawn last, on top
    EXPECT_EQ(race().playerRanksData[static_cast<std::size_t>(i)]->playerSibling, 4 - places[i]);
  }
  EXPECT_EQ(race().remainRaceLevel, 10);  // the stored level was not raised by a real win here
}

TEST_F(RaceTest, TiedRacersShareTheBetterPlace) {
  SetStanding(0, {40, 40, 10, 70, 20});
  Load(10);
  race().pushRank();
  w.Step(0.6);
  EXPECT_EQ(PlaceOf(0), 1);
  EXPECT_EQ(PlaceOf(1), 1);
  EXPECT_EQ(PlaceOf(3), 0);
  EXPECT_EQ(race().playerRank, 1);
}

TEST_F(RaceTest, TenthPushShowsTheLastStandingAndStaysAtNine) {
  SetStanding(9, {90, 100, 60, 70, 80});
  Load(19, 9);
  race().pushRank();
  w.Step(0.6);
  EXPECT_EQ(PlayerPrefs::GetInt("RaceLevel"), 9);
  EXPECT_FLOAT_EQ(race().playerSliders[1]->value(), 100);
  EXPECT_EQ(race().playerRank, 1);
}

TEST_F(RaceTest, TheLastRaceLevelOpensTheResultUnlessTheLevelCarriesAPuzzlePiece) {
  for (bool piece : {false, true}) {
    SCOPED_TRACE(piece ? "with a piece" : "without a piece");
    SetStanding(9, {100, 80, 60, 70, 90});
    Load(19, 9);
    GameLevel_Ovaro::Instance->isPuzzlePiece = piece;
    GlobalValues_Ovaro::SetGameLevel(20);  // as the win has counted the level
    race().pushRank();
    w.Step(0.45);
    EXPECT_FALSE(GameManager::Instance->isRaceResult);
    w.Step(0.1);
    EXPECT_EQ(GameManager::Instance->isRaceResult, !piece);
    w.Step(0.5);
    EXPECT_EQ(GameManager::Instance->raceEndScreen->activeSelf(), !piece);
    if (!piece) {
      auto& end = *RaceEndScreen_Ovaro::Instance;
      EXPECT_EQ(end.playerPlaceTxt->text, "You came in 1st place!");
      EXPECT_EQ(w.Events("Race_Result").size(), 1u);
    }
  }
}

TEST_F(RaceTest, ResultScreenShowsTheFirstThreePlacesAndKeepsItsTextsForTheOthers) {
  Load(19);
  GameManager::Instance->raceEndScreen->SetActive(true);
  auto& end = *RaceEndScreen_Ovaro::Instance;
  end.setPlayerPlace(2, 0);
  EXPECT_EQ(end.playerPlaceTxt->text, "You came in 3rd place!");
  EXPECT_EQ(end.rewardTxt->text, "+0");
  EXPECT_EQ(end.rankTrophy->sprite, end.rankTrophySprites[2]);
  for (int place : {3, 4}) {
    end.setPlayerPlace(place, 500);
    EXPECT_EQ(end.playerPlaceTxt->text, "You came in 3rd place!");
    EXPECT_EQ(end.rewardTxt->text, "+0");
    EXPECT_EQ(end.rankTrophy->sprite, end.rankTrophySprites[2]);
  }
  EXPECT_EQ(w.Events("Race_Result").size(), 3u);
}

TEST_F(RaceTest, ClaimEndsTheRaceAndOpensTheWinScreenAfterItsWait) {
  Load(19, 9);
  GlobalValues_Ovaro::SetGameLevel(20);
  auto& gm = *GameManager::Instance;
  gm.gameState = Game_State::Win;
  gm.isRaceResult = true;
  gm.raceEndScreen->SetActive(true);
  RaceEndScreen_Ovaro::Instance->ClaimReward();
  EXPECT_FALSE(gm.isRaceResult);
  EXPECT_FALSE(gm.raceIndicator->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey("RaceData"));
  EXPECT_FALSE(PlayerPrefs::HasKey("RaceLevel"));
  w.Step(2.1);
  EXPECT_FALSE(gm.winScreen->activeSelf());
  w.Step(0.2);
  EXPECT_TRUE(gm.winScreen->activeSelf());
  EXPECT_FALSE(gm.raceEndScreen->activeSelf());
}
