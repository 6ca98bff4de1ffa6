#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/PuzzleController_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/collection/PuzzleManager_Ovaro.h"
#include "game/levels/collection/PuzzleScrollElement_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

namespace {

// The game scene as shipped, with its picture list; a test collects pieces through the store.
class PuzzleTest : public ::testing::Test {
 protected:
  void Load(int gameLevel = 4) {
    w.MakePersistentServices();
    GlobalValues_Ovaro::SetGameLevel(gameLevel);
    w.engine().LoadSceneNow(1);
    w.Frames(1);
    ASSERT_GE(pictures().size(), 2u);
  }
  GameManager& gm() { return *GameManager::Instance; }
  /// The screen's component, found on it: it takes the static instance only once shown.
  PuzzleManager_Ovaro& screen() { return *gm().PuzzleHolder->GetComponent<PuzzleManager_Ovaro>(); }
  const std::vector<std::shared_ptr<PuzzleLevelScriptableObject>>& pictures() { return gm().puzzlesData; }
  void Collect(int picture, std::initializer_list<int> pieces) {
    for (int p : pieces) PlayerPrefs::SetInt(PuzzlePieceKey(picture, static_cast<std::size_t>(p)), 1);
  }
  /// Every piece of every picture but the ones of `picture` listed as missing.
  void CollectAllBut(int picture, std::initializer_list<int> missing) {
    for (auto& p : pictures())
      for (std::size_t i = 0; i < p->puzzlePieces.size(); ++i) PlayerPrefs::SetInt(PuzzlePieceKey(p->puzzleID, i), 1);
    for (int m : missing) PlayerPrefs::SetInt(PuzzlePieceKey(picture, static_cast<std::size_t>(m)), 0);
  }
  /// Opens the puzzle screen as a won level does.
  void OpenAfterAWin() {
    gm().PuzzleHolder->SetActive(true);
    screen().setPuzzlePiece();
  }
  TestWorld w;
};

}  // namespace

TEST_F(PuzzleTest, FirstStartStoresEveryPieceOfThePictureList) {
  Load();
  int keys = 0;
  for (auto& p : pictures()) {
    EXPECT_EQ(p->puzzlePieces.size(), 9u);
    for (std::size_t i = 0; i < p->puzzlePieces.size(); ++i) keys += PlayerPrefs::HasKey(PuzzlePieceKey(p->puzzleID, i));
  }
  EXPECT_EQ(keys, static_cast<int>(pictures().size()) * 9);
  EXPECT_TRUE(gm().checkPuzzle());
  CollectAllBut(1, {});
  EXPECT_FALSE(gm().checkPuzzle());
}

TEST_F(PuzzleTest, ThePieceGoesToTheFirstOfTwoIncompletePicturesAndItsLowerMissingPieceFirst) {
  Load();
  // Pictures 2 and 5 incomplete; picture 2 misses pieces 4 and 7.
  CollectAllBut(2, {4, 7});
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8}) PlayerPrefs::SetInt(PuzzlePieceKey(5, static_cast<std::size_t>(p)), p == 3 ? 0 : 1);
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    Random::InitState(seed);
    OpenAfterAWin();
    EXPECT_EQ(screen().puzzlePieceReward->puzzleID, 2) << seed;
    EXPECT_EQ(screen().puzzlePieceNo, 4) << seed;
    PlayerPrefs::SetInt(PuzzlePieceKey(2, 4), 0);
    gm().PuzzleHolder->SetActive(false);
  }
}

TEST_F(PuzzleTest, TapButtonGoesOnUntilThePictureIsCompleteThenCollectsItsReward) {
  Load();
  CollectAllBut(1, {2, 6});
  GameLevel_Ovaro::Instance->isPuzzlePiece = true;
  OpenAfterAWin();
  EXPECT_EQ(PlayerPrefs::GetInt(PuzzlePieceKey(1, 2)), 1);
  EXPECT_EQ(screen().tapText->text, "Continue!");
  EXPECT_TRUE(screen().rewardAdBtn->activeSelf());
  EXPECT_TRUE(GameLevel_Ovaro::Instance->isPuzzlePiece);

  // The last piece of the last picture: the reward, and no more pieces in levels.
  screen().setPuzzlePiece();
  EXPECT_EQ(screen().tapText->text, "Collect Reward!");
  EXPECT_FALSE(screen().rewardAdBtn->activeSelf());
  EXPECT_FALSE(GameLevel_Ovaro::Instance->isPuzzlePiece);
  EXPECT_FALSE(GameLevel_Ovaro::Instance->puzzlePiece && GameLevel_Ovaro::Instance->puzzlePiece->activeSelf());

  gm().gameState = Game_State::Win;
  screen().puzzleBtn->onClick.Invoke();
  EXPECT_TRUE(gm().puzzleCoinEffect->activeSelf());
  EXPECT_TRUE(gm().coinHolder->activeSelf());
  w.Step(2.1);
  EXPECT_FALSE(gm().winScreen->activeSelf());
  w.Step(0.2);
  EXPECT_TRUE(gm().winScreen->activeSelf());
}

TEST_F(PuzzleTest, CollectingWhileARaceHasNoLevelLeftOpensTheRaceResult) {
  Load(19);
  CollectAllBut(1, {0});
  GlobalValues_Ovaro::SetGameLevel(20);
  PlayerRace_Ovaro::Instance->CheckRaceRemainLevel();  // as the race's push after the win does
  OpenAfterAWin();
  ASSERT_EQ(screen().tapText->text, "Collect Reward!");
  screen().puzzleBtn->onClick.Invoke();
  EXPECT_TRUE(gm().isRaceResult);
}

TEST_F(PuzzleTest, PiecesFlyInFromTheirColumnsStartPointAndAnyFurtherPieceFromItsSlot) {
  Load();
  OpenAfterAWin();
  auto& frame = *screen().puzzleControllerData[static_cast<std::size_t>(screen().puzzlePieceReward->puzzleType)];
  struct Case {
    int piece;
    Transform* start;
  };
  const Case cases[] = {{0, screen().pieceStartLeftPoint.get()}, {4, screen().pieceStartCenterPoint.get()},
                        {8, screen().pieceStartRightPoint.get()}, {9, nullptr}};
  for (const auto& c : cases) {
    GameObject* slot = frame.transform()->GetChild(c.piece % 9)->gameObject();
    const glm::vec3 target = slot->transform()->localPosition;
    screen().puzzlePieceNo = c.piece;
    screen().startPieceAnimations(slot);
    const glm::vec3 at = slot->transform()->position();
    const glm::vec3 expected = c.start ? c.start->position() : frame.transform()->TransformPoint(target);
    EXPECT_NEAR(at.x, expected.x, 0.5f) << c.piece;
    EXPECT_NEAR(at.y, expected.y, 0.5f) << c.piece;
    EXPECT_NEAR(slot->transform()->localScale.x, 0.04f, 1e-4f) << c.piece;
    w.Step(0.8);
    EXPECT_NEAR(glm::distance(slot->transform()->localPosition, target), 0.0f, 0.5f) << c.piece;
    EXPECT_NEAR(slot->transform()->localScale.x, 1.0f, 1e-3f) << c.piece;
  }
}

TEST_F(PuzzleTest, APictureOpenedFromTheListClosesBackToItsEntry) {
  Load();
  gm().showPuzzleView();
  // The puzzle screen lists the entries when it first opens: the entry is taken from the list itself.
  Transform* card = gm().puzzleLevelView->transform()->Find("Window/PuzzleList/PuzzleEntry_3");
  ASSERT_NE(card, nullptr);
  auto& entry = *card->gameObject()->GetComponent<PuzzleScrollElement_Ovaro>();
  entry.OnClickDIrectPuzzle();
  EXPECT_EQ(screen().puzzleScrollData.at(2).get(), &entry);
  EXPECT_TRUE(gm().isDirectPuzzle);
  EXPECT_EQ(screen().puzzlePieceReward->puzzleID, 3);
  EXPECT_EQ(screen().tapText->text, "Close");
  EXPECT_TRUE(screen().rewardAdBtn->activeSelf());

  // An unlock paid by an ad shows its piece; the entry shows it too once the picture is closed.
  screen().setPuzzlePiece();
  EXPECT_EQ(screen().tapText->text, "Close");
  screen().puzzleBtn->onClick.Invoke();
  EXPECT_FALSE(gm().PuzzleHolder->activeSelf());
  EXPECT_FALSE(gm().isDirectPuzzle);
  EXPECT_EQ(gm().puzzleID, 0);
  int shown = 0;
  for (auto& slot : entry.puzzlePieces) shown += slot->gameObject()->activeSelf();
  EXPECT_EQ(shown, 1);
}

TEST_F(PuzzleTest, OpeningWithEveryPictureCompleteKeepsWhatTheScreenShowed) {
  Load();
  CollectAllBut(1, {});
  gm().isDirectPuzzle = true;
  gm().puzzleID = 1;
  gm().PuzzleHolder->SetActive(true);
  EXPECT_EQ(screen().puzzlePieceReward, nullptr);
  EXPECT_EQ(screen().tapText->text, "Close");
  screen().puzzleBtn->onClick.Invoke();
  EXPECT_FALSE(gm().PuzzleHolder->activeSelf());
}
