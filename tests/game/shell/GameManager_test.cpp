/*
 * Drives the game controller through first start, puzzle progress, score display, win and lose
 * screens and the wallet. MakeController builds the objects by hand instead of loading the scene,
 * and a frame must then run before the defaults written at start can be checked. After that the
 * tests set the controller's public state, call one method and look at which screens are active,
 * what the preferences hold and which analytics events were sent.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/levels/collection/PlayerRace_Ovaro.h"
#include "game/levels/collection/PuzzleLevelScriptableObject.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "game/services/NewNotificationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "support/TestWorld.h"

namespace {

std::shared_ptr<PuzzleLevelScriptableObject> Picture(int id, int pieces) {
  auto p = std::make_shared<PuzzleLevelScriptableObject>();
  p->puzzleID = id;
  p->puzzlePieces.resize(pieces);
  return p;
}

// Keeps the screens next to the controller so that a test can check their active state directly.
struct Controller {
  GameManager* gm;
  Ref<GameObject> winScreen, looseScreen, coinHolder, raceIndicator;
};

Controller MakeController(TestWorld& w) {
  w.MakePersistentServices();
  Engine::BuildScope scope(w.engine());
  auto* go = GameObject::Create("GameManager");
  Controller c{go->AddComponent<GameManager>(), {}, {}, {}, {}};
  // Two pictures with 2 and 3 pieces give five stored keys. The keys use the position in this
  // list, starting at 0, and not the puzzleID, which starts at 1 here.
  c.gm->puzzlesData = {Picture(1, 2), Picture(2, 3)};
  c.gm->coinTxt = GameObject::Create("coinTxt")->AddComponent<Text>();
  c.gm->levelTxt = GameObject::Create("levelTxt")->AddComponent<Text>();
  c.gm->totalBallsTxt = GameObject::Create("totalBallsTxt")->AddComponent<Text>();
  c.gm->totalBallInCupTxt = GameObject::Create("totalBallInCupTxt")->AddComponent<Text>();
  c.gm->winScreen = c.winScreen = GameObject::Create("winScreen");
  c.gm->looseScreen = c.looseScreen = GameObject::Create("looseScreen");
  c.gm->coinHolder = c.coinHolder = GameObject::Create("coinHolder");
  c.gm->raceIndicator = c.raceIndicator = GameObject::Create("raceIndicator");
  GameObject::Create("NotificationManager")->AddComponent<NewNotificationManager>();
  // The level and the race are reached through their static Instance, by the tests as well, so
  // both must exist before a test touches them.
  auto* level = GameObject::Create("Level")->AddComponent<GameLevel_Ovaro>();
  level->ballScoreTxt = GameObject::Create("ballScoreTxt")->AddComponent<Text>();
  GameObject::Create("Race")->AddComponent<PlayerRace_Ovaro>();
  return c;
}

}  // namespace

TEST(GameManager, FirstStartStoresDefaultsAndReportsTheNewUserOnce) {
  TestWorld w;
  auto c = MakeController(w);
  w.Frames(1);
  EXPECT_EQ(c.gm->coinTxt->text, "100");
  EXPECT_EQ(c.gm->levelTxt->text, "1");
  EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeUser", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("collectPuzzle", 0), 1);
  for (const char* key : {"Puzzle_0_0", "Puzzle_0_1", "Puzzle_1_0", "Puzzle_1_1", "Puzzle_1_2"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  }
  // The first picture has two pieces, so its indices end at 1.
  EXPECT_FALSE(PlayerPrefs::HasKey("Puzzle_0_2"));
  EXPECT_EQ(w.Events("New_Users").size(), 1u);

  // A second start (the scene loads again) changes nothing.
  PlayerPrefs::SetInt("Puzzle_0_0", 1);
  // The first controller is destroyed before another is built, as happens when a scene is
  // replaced.
  Destroy(c.gm->gameObject());
  auto again = MakeController(w);
  w.Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Puzzle_0_0", 0), 1);
  EXPECT_EQ(w.Events("New_Users").size(), 1u);
  EXPECT_TRUE(again.gm->checkPuzzle());
}

TEST(GameManager, CheckPuzzleIsFalseOnlyWhenEveryPieceIsCollected) {
  TestWorld w;
  auto c = MakeController(w);
  w.Frames(1);
  // Sets every piece but Puzzle_1_2, so a single missing piece must still give true.
  for (const char* key : {"Puzzle_0_0", "Puzzle_0_1", "Puzzle_1_0", "Puzzle_1_1"}) PlayerPrefs::SetInt(key, 1);
  EXPECT_TRUE(c.gm->checkPuzzle());
  PlayerPrefs::SetInt("Puzzle_1_2", 1);
  EXPECT_FALSE(c.gm->checkPuzzle());
}

TEST(GameManager, SetScoreWritesThePercentageOnlyWithBalls) {
  TestWorld w;
  auto c = MakeController(w);
  w.Frames(1);
  auto& pct = GameLevel_Ovaro::Instance->ballScoreTxt->text;
  // The order of the cases matters. 2 of 3 is 66.67 and is cut to 66%; with no balls the text is
  // left alone, so the earlier 66% must still stand; 9 of 4 would be 225 and is held at 100%.
  struct Case { int total, inCup; const char* percent; } cases[] = {{3, 2, "66%"}, {0, 0, "66%"}, {3, 3, "100%"}, {4, 9, "100%"}};
  pct = "";
  for (auto& k : cases) {
    c.gm->totalBalls = k.total;
    c.gm->totalBallsinCup = k.inCup;
    c.gm->setScore();
    EXPECT_EQ(pct, k.percent) << k.total << "/" << k.inCup;
    EXPECT_EQ(c.gm->totalBallsTxt->text, "Total Balls : " + std::to_string(k.total));
    EXPECT_EQ(c.gm->totalBallInCupTxt->text, "Balls In Cup: " + std::to_string(k.inCup));
  }
}

TEST(GameManager, WinAndLoseScreensRefuseTheOtherOutcome) {
  TestWorld w;
  auto c = MakeController(w);
  w.Frames(1);
  c.gm->gameState = Game_State::Fail;
  c.gm->showWinScreen();
  EXPECT_FALSE(c.winScreen->activeSelf());
  c.gm->gameState = Game_State::None;
  c.gm->isRaceResult = true;
  c.gm->showWinScreen();
  EXPECT_FALSE(c.winScreen->activeSelf());

  // The race panel with no race level left sends the player to the race result first.
  c.gm->isRaceResult = false;
  c.raceIndicator->SetActive(true);
  // With the indicator showing and no race level remaining, showWinScreen sets isRaceResult and
  // returns without opening a popup.
  PlayerRace_Ovaro::Instance->remainRaceLevel = 0;
  c.gm->showWinScreen();
  EXPECT_FALSE(c.winScreen->activeSelf());
  EXPECT_FALSE(c.gm->isPopUp);
  EXPECT_TRUE(c.gm->isRaceResult);

  c.gm->isRaceResult = false;  // as the result's claim leaves it
  c.raceIndicator->SetActive(false);
  c.gm->showWinScreen();
  EXPECT_TRUE(c.winScreen->activeSelf());
  EXPECT_TRUE(c.gm->isPopUp);

  // A won game must not show the lose screen, the mirror of the Fail case at the top.
  c.gm->gameState = Game_State::Win;
  c.gm->showLooseScreen();
  EXPECT_FALSE(c.looseScreen->activeSelf());
  // Retry after a win neither reports nor reloads.
  c.gm->retryGame();
  EXPECT_TRUE(w.Events("Button_Click").empty());
  w.Frames(2);
  // The win screen would not still be active on this object if retryGame had reloaded the scene,
  // so this check covers the reload.
  EXPECT_TRUE(c.winScreen->activeSelf());
}

TEST(GameManager, LoseScreenComesTwoSecondsAfterTheLossWhateverTheDelay) {
  TestWorld w;
  auto c = MakeController(w);
  w.Frames(1);
  // The argument of 1 has no effect on the wait: nothing shows after 1.9 seconds, and the screen
  // is up at 2.1.
  c.gm->callDelayLooseScreen(1);
  w.Step(1.9);
  EXPECT_FALSE(c.looseScreen->activeSelf());
  w.Step(0.2);
  EXPECT_TRUE(c.looseScreen->activeSelf());
  EXPECT_FALSE(c.coinHolder->activeSelf());
}

TEST(GameManager, WalletOpensOnlyWhenSwitchedOnWithoutVpnOrFlyingCoins) {
  TestWorld w;
  auto c = MakeController(w);
  auto* wallet = GameObject::Create("walletScreen");
  c.gm->walletScreen = wallet;
  w.Frames(1);
  // The wallet object starts out active, so it is closed by hand before the first attempt.
  wallet->SetActive(false);
  c.gm->showWallet();
  EXPECT_FALSE(wallet->activeSelf());
  AdManager_Ovaro::instance->WalletShow = "true";
  AdManager_Ovaro::VapnIsOn = true;
  c.gm->showWallet();
  EXPECT_FALSE(wallet->activeSelf());
  // Neither refused attempt may send a click event; the event belongs to a wallet that really
  // opens.
  EXPECT_TRUE(w.Events("Button_Click").empty());
  AdManager_Ovaro::VapnIsOn = false;
  c.gm->showWallet();
  EXPECT_TRUE(wallet->activeSelf());
  EXPECT_TRUE(c.gm->isPopUp);
  // Comparing the whole key list also rules out any extra parameter on the event.
  EXPECT_EQ(TestWorld::Keys(w.Events("Button_Click").back()), std::vector<std::string>{"Show_Wallet"});
}
