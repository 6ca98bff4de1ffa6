/*
 * Checks which level is played for a given stored number and what the game manager shows around
 * it. Build makes the scene objects and returns before a frame has run, so a test can still change
 * fields; the first frame then starts the level. Played reads the index back from the name of the
 * level object. Reload clears the scene between rounds, while the ad facade stays alive and
 * carries isLevelLoad over, the flag that tells a retry from a fresh draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdManager_Ovaro.h"
#include "game/services/AppMetEvents_Ovaro.h"
#include "game/shell/GameManager.h"
#include "game/shell/GlobalValues_Ovaro.h"
#include "game/shell/LevelBtn_Ovaro.h"
#include "game/shell/LevelHolder_Ovaro.h"
#include "game/shell/LevelManager_Ovaro.h"
#include "support/TestWorld.h"

namespace {

// The level manager over `count` levels, each an empty object named after its index.
class LevelManagerTest : public ::testing::Test {
 protected:
  LevelManager_Ovaro* Build(int gameLevel, int count = 260) {
    GlobalValues_Ovaro::SetGameLevel(gameLevel);
    Engine::BuildScope scope(world.engine());
    // The facade outlives Reload, so a second Build in the same test must reuse it; a new one
    // would lose the isLevelLoad value that the retry rounds depend on.
    if (!AdManager_Ovaro::instance) {
      auto* ads = GameObject::Create("AdManager");
      DontDestroyOnLoad(ads);
      ads->AddComponent<AdManager_Ovaro>();
      ads->AddComponent<AppMetEvents_Ovaro>();
    }
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->raceIndicator = GameObject::Create("raceIndicator");
    gm->raceStartScreen = GameObject::Create("raceStartScreen");
    // Hidden from the start, so that it can only be seen active when the code under test has
    // switched it on.
    gm->raceStartScreen->SetActive(false);
    auto* lm = GameObject::Create("LevelManager")->AddComponent<LevelManager_Ovaro>();
    for (int i = 0; i < count; ++i)
      lm->gameLevels.push_back([i](Transform* p) { return GameObject::Create("L" + std::to_string(i), p); });
    return lm;
  }
  int Played() {
    auto& lm = *LevelManager_Ovaro::Instance;
    // Drops the leading letter, so "L249" gives 249. Call it after a frame has run, when the level
    // has been created.
    return std::stoi(lm.levelHolder->name.substr(1));
  }
  void Reload() {
    // Loops over a copy of the root list, so destroying roots cannot disturb the loop. Roots with
    // a negative scene index are left alone.
    for (auto* root : std::vector<GameObject*>(world.engine().roots()))
      if (root->sceneIndex() >= 0) Destroy(root);
    world.Frames(1);
  }
  LevelManagerTest() { world.engine().RegisterScene(0, "Level", [] {}); }
  TestWorld world{false};
};

TEST_F(LevelManagerTest, RacePanelAndStartScreenByLevel) {
  struct Case {
    int level;
    bool panel, startScreen;
  };
  // The numbers sit on both sides of each edge, such as 9 and 10 or 54 and 55. The start screen
  // belongs to 10, 30 and 45 only, while 11, 19 and 54 have the panel alone.
  const Case cases[] = {{9, false, false},  {10, true, true},  {11, true, false}, {19, true, false},
                        {20, false, false}, {29, false, false}, {30, true, true}, {44, false, false},
                        {45, true, true},   {54, true, false}, {55, false, false}};
  for (auto c : cases) {
    Build(c.level);
    world.Frames(1);
    auto& gm = *GameManager::Instance;
    EXPECT_EQ(gm.raceIndicator->activeSelf(), c.panel) << c.level;
    EXPECT_EQ(Played(), c.level);
    // 0.45 s and then 0.55 s bracket a start delay of about half a second.
    world.Step(0.45);
    EXPECT_FALSE(gm.raceStartScreen->activeSelf()) << c.level;
    world.Step(0.1);
    EXPECT_EQ(gm.raceStartScreen->activeSelf(), c.startScreen) << c.level;
    Reload();
  }
}

TEST_F(LevelManagerTest, FromLevel250ARandomLevelFromIndex30KeptOnRetryDrawnAgainAfterAWin) {
  Build(249);
  world.Frames(1);
  EXPECT_EQ(Played(), 249);
  EXPECT_TRUE(AdManager_Ovaro::instance->isLevelLoad);
  Reload();
  AdManager_Ovaro::instance->isLevelLoad = false;  // a claim after the win
  std::set<int> drawn;
  for (int round = 0; round < 12; ++round) {
    Build(250);
    world.Frames(1);
    const int first = Played();
    EXPECT_GE(first, 30);
    EXPECT_LT(first, 260);
    Reload();
    Build(250);  // a retry: the facade still says a level is loaded
    world.Frames(1);
    EXPECT_EQ(Played(), first);
    drawn.insert(first);
    Reload();
    AdManager_Ovaro::instance->isLevelLoad = false;
  }
  // Twelve draws from the 230 indices 30 to 259 practically never give three or fewer different
  // ones, so this does not fail by chance.
  EXPECT_GT(drawn.size(), 3u);
}

TEST_F(LevelManagerTest, TestModePlaysItsLevelWhateverIsStored) {
  auto* lm = Build(77);
  lm->isTestLevel = true;
  // levelNo counts from one, so 1 plays index 0, and the stored 77 is ignored.
  lm->levelNo = 1;
  world.Frames(1);
  EXPECT_EQ(Played(), 0);
}

TEST_F(LevelManagerTest, AStoredLevelOutsideTheListPlaysTheNearestValidOneAndKeepsTheStore) {
  Build(-3, 12);
  world.Frames(1);
  EXPECT_EQ(Played(), 0);
  EXPECT_TRUE(world.log().Contains("stored level -3 is outside the 12 levels", LogLevel::Warning));
  // Only the played index is limited to the list; the stored number is not overwritten.
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), -3);
}

TEST_F(LevelManagerTest, LevelMenuButtonsAreNumberedAndChooseTheirLevel) {
  Build(0, 250);
  {
    Engine::BuildScope scope(world.engine());
    auto* holder = GameObject::Create("LevelHolder")->AddComponent<LevelHolder_Ovaro>();
    holder->btnPrefab = [](Transform* p) {
      auto* go = GameObject::Create("LevelBtn", p);
      auto* btn = go->AddComponent<LevelBtn_Ovaro>();
      btn->levelNoTxt = GameObject::Create("Label", go->transform())->AddComponent<Text>();
      return go;
    };
  }
  world.Frames(2);
  auto buttons = FindObjectsOfType<LevelBtn_Ovaro>();
  ASSERT_EQ(buttons.size(), 250u);
  EXPECT_EQ(buttons.front()->levelNoTxt->text, "1");
  EXPECT_EQ(buttons.back()->levelNoTxt->text, "250");
  // Labels count from one and the store from zero: the third button reads "3" and stores 2.
  buttons[2]->setLevel();
  EXPECT_EQ(GlobalValues_Ovaro::GameLevel(), 2);
  EXPECT_TRUE(world.engine().loadPending());
}

}  // namespace
