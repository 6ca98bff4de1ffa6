#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "platform/haptics/HapticPatterns.h"
#include "tests/game/levels/pin/PinLevelFixture.h"

namespace {

int GreyBalls() {
  int n = 0;
  for (auto* b : FindObjectsOfType<Ball_Ovaro>()) n += b->isColored ? 0 : 1;
  return n;
}

TEST_F(PinLevelTest, BallsDoNotColourEachOtherBeforeTheFirstPin) {
  Build(PocketLevel(4, 5));
  world.Step(1.5);
  EXPECT_EQ(GreyBalls(), 5);
  EXPECT_EQ(gm().totalBalls, 9);
  // Once a pin is pulled the touching pile colours through, and all nine arrive coloured.
  HapticPatterns::Clear();
  Pull(1);
  world.Step(3);
  EXPECT_EQ(gm().gameState, Game_State::Win);
  EXPECT_EQ(gm().colorBallsinCup, 9);
  EXPECT_EQ(HapticPatterns::played().front(), HapticPatterns::PresetType::RigidImpact);
  EXPECT_EQ(std::count(HapticPatterns::played().begin(), HapticPatterns::played().end(),
                       HapticPatterns::PresetType::LightImpact),
            9);
  EXPECT_EQ(GameLevel_Ovaro::Instance->ballScoreTxt->gameObject()->activeSelf(), false);
  EXPECT_TRUE(GameLevel_Ovaro::Instance->checkMark->activeSelf());
}

// The first step of a touch colours: a coloured ball or balloon that touches a grey ball for a single
// step and is then gone leaves it coloured.
void TouchForOneStep(PinLevelTest& t, bool balloon) {
  auto l = PocketLevel(0, 0);
  l.walls.push_back({{0.0f, 2.0f}, {1.8f, 0.2f}, 0});
  l.greyBalls.push_back({0.0f, 2.25f});
  if (balloon)
    l.balloons.push_back({{0.0f, 2.25f + 0.15f + 0.4f - 0.01f}, true, 0, 0.3f, 0.8f});
  else
    l.coloredBalls.push_back({0.0f, 2.55f});
  t.BuildIdle(l);
  while (Time::time < Time::fixedDeltaTime) t.world.Frames(1);
  ASSERT_LT(Time::time, 2 * Time::fixedDeltaTime) << "more than one step ran";
  for (auto* go : GameObject::FindGameObjectsWithTag(balloon ? "BalloonBall" : "Ball"))
    if (balloon || go->GetComponent<Ball_Ovaro>()->isColored) Destroy(go);
  t.world.Step(0.5);
  EXPECT_EQ(GreyBalls(), 0);
}

TEST_F(PinLevelTest, ABallTouchingForOneStepColours) { TouchForOneStep(*this, false); }
TEST_F(PinLevelTest, ABalloonTouchingForOneStepColours) { TouchForOneStep(*this, true); }

TEST_F(PinLevelTest, AGreyBallInTheCupMakesTheLevelUnwinnable) {
  // The grey ball falls alone: nothing colours it on the way.
  auto l = PocketLevel(3, 0);
  l.greyBalls.push_back({0.0f, -2.0f});
  Build(l);
  world.Step(1.5);
  EXPECT_EQ(gm().noColorBallsinCup, 1);
  EXPECT_EQ(gm().gameState, Game_State::None);
  Pull(1);
  world.Step(3);
  EXPECT_EQ(gm().colorBallsinCup, 3);
  EXPECT_EQ(gm().totalBallsCount, 4);
  EXPECT_EQ(gm().gameState, Game_State::Fail);
}

TEST_F(PinLevelTest, TheHolderEndsOnItsTargetHeightWhenTheLastBallArrives) {
  Build(PocketLevel(5, 0));
  Pull(1);
  world.Step(3);
  ASSERT_EQ(gm().gameState, Game_State::Win);
  auto& level = *GameLevel_Ovaro::Instance;
  EXPECT_NEAR(level.ballHolder->transform()->localPosition.y, level.ballHolderTarget->localPosition.y, 0.2f);
}

TEST_F(PinLevelTest, TheLastBallStepWithNoBallMissingGoesOntoTheTarget) {
  Build(PocketLevel(2, 0));
  auto& level = *GameLevel_Ovaro::Instance;
  // Every ball counted, and the holder still far from its target: the share of the distance would
  // divide by the zero balls still missing.
  gm().totalBallsinCup = gm().totalBalls;
  auto* ball = FindObjectOfType<Ball_Ovaro>();
  ball->setCupPosition();
  world.Step(0.1);
  EXPECT_FLOAT_EQ(level.ballHolder->transform()->localPosition.y, level.ballHolderTarget->localPosition.y);
}

TEST_F(PinLevelTest, ABallInADestroyerAfterTheWinIsCountedWithoutALoss) {
  auto l = PocketLevel(2, 0);
  l.coloredBalls.push_back({3.5f, 0.0f});  // outside the column: falls past the cup
  l.zones.push_back({"Destroyer", {{3.5f, -6.5f}, {1.0f, 1.0f}, 0}});
  Build(l);
  gm().gameState = Game_State::Win;
  world.Step(2);
  EXPECT_EQ(gm().totalBallsCount, 1);
  EXPECT_EQ(gm().gameState, Game_State::Win);
}

}  // namespace
