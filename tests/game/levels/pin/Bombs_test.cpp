/*
 * Checks when a bomb's blast loses the level and when it costs nothing, and how balloons turn into
 * balls. The tests lay out a LevelData, build it through the fixture, step simulated time and then
 * read bomb flags, object counts and the shared game state. Drop heights and step lengths belong
 * together: moving one object changes when it lands and so which state a step ends in. Where the
 * cause of a blast matters more than the fall, a test sets the flags and calls Explode itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/levels/pin/BallonBall_Ovaro.h"
#include "game/levels/pin/BalloonBallManager_Ovaro.h"
#include "game/levels/pin/BallsCreator_Ovaro.h"
#include "game/levels/pin/Ball_Ovaro.h"
#include "game/levels/pin/Bomb_Ovaro.h"
#include "game/levels/pin/GameLevel_Ovaro.h"
#include "platform/haptics/ShakeFeedback.h"
#include "tests/game/levels/pin/PinLevelFixture.h"

namespace {

// A shelf on the left, away from the cup's column, to drop things onto.
LevelData Shelf() {
  // The pocket brings two coloured balls of its own, which is why totals further down read 2 + 5.
  auto l = PocketLevel(2, 0);
  // Sizes are full extents, so the shelf spans x -3.2 to -1.6 with its top at y 2.1, clear of the
  // pocket's outer edge at x -1.1.
  l.walls.push_back({{-2.4f, 2.0f}, {1.6f, 0.2f}, 0});
  return l;
}

int Bombs() { return static_cast<int>(FindObjectsOfType<Bomb_Ovaro>().size()); }

TEST_F(PinLevelTest, ABallThatHitsABombLosesTheLevel) {
  auto l = Shelf();
  l.bombs.push_back({-2.4f, 2.4f});
  l.coloredBalls.push_back({-2.4f, 3.4f});
  Build(l);
  // Long enough for the ball to land and arm the bomb, too short for the swell to end; the second
  // step carries it past the blast.
  world.Step(0.35);
  EXPECT_EQ(Bombs(), 1);  // armed and swelling
  auto* bomb = FindObjectOfType<Bomb_Ovaro>();
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->isBake && bomb->isBallTouch && !bomb->isBombTouch);
  EXPECT_FLOAT_EQ(bomb->fieldOfImapact, 1.1f);
  world.Step(0.4);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(gm().gameState, Game_State::Fail);
}

TEST_F(PinLevelTest, BombsSetOffByEachOtherCostNothing) {
  auto l = Shelf();
  l.bombs.push_back({-2.4f, 2.4f});
  // The upper bomb falls onto the lower one. With no ball on the shelf, neither blast can be put
  // down to a ball.
  l.bombs.push_back({-2.4f, 3.6f});
  Build(l);
  world.Step(1.5);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(gm().gameState, Game_State::None);
  EXPECT_GE(gm().shakeFeedback->GetComponent<ShakeFeedback>()->playCount, 2);
}

// Two bombs resting side by side on the shelf, 0.9 apart.
class BombPairTest : public PinLevelTest {
 protected:
  std::vector<Bomb_Ovaro*> BuildPair() {
    auto l = Shelf();
    l.bombs.push_back({-2.8f, 2.4f});
    l.bombs.push_back({-1.9f, 2.4f});
    Build(l);
    // Lets both bombs settle, so they are at rest and still unarmed when a test takes over.
    world.Step(0.5);
    auto bombs = FindObjectsOfType<Bomb_Ovaro>();
    // A value-returning helper cannot use ASSERT, so the callers assert the size again before they
    // index. The pointers hold only while the bombs exist; after stepping, the tests count with
    // Bombs() instead.
    EXPECT_EQ(bombs.size(), 2u);
    return bombs;
  }
};

TEST_F(BombPairTest, AnExplodingBombArmsTheUnarmedBombsInItsReach) {
  auto bombs = BuildPair();
  ASSERT_EQ(bombs.size(), 2u);
  // The neighbour is armed inside this call, before any time passes.
  bombs[0]->Explode();
  EXPECT_TRUE(bombs[1]->isBake && bombs[1]->isBombTouch);
  // A bomb set off by another reaches 3.0, against 1.1 for one set off by a ball.
  EXPECT_FLOAT_EQ(bombs[1]->fieldOfImapact, 3.0f);
  world.Step(0.2);
  EXPECT_EQ(Bombs(), 1);
  world.Step(0.2);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(gm().gameState, Game_State::None);
}

TEST_F(BombPairTest, ABallSetOffBombWithAnUnarmedNeighbourCostsNothing) {
  auto bombs = BuildPair();
  ASSERT_EQ(bombs.size(), 2u);
  // As a ball's contact leaves it, without the swell.
  bombs[0]->isBake = bombs[0]->isBallTouch = true;
  // The 0.9 gap lies inside this reach of 1.1, so the blast still finds the neighbour.
  bombs[0]->fieldOfImapact = 1.1f;
  bombs[0]->Explode();
  // Finding an unarmed neighbour turns the cause from ball to bomb, and that spares the level.
  EXPECT_TRUE(bombs[0]->isBombTouch);
  EXPECT_FALSE(bombs[0]->isBallTouch);
  EXPECT_TRUE(bombs[1]->isBake && bombs[1]->isBombTouch);
  world.Step(1.0);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(gm().gameState, Game_State::None);
}

// A bomb dropped alone: how the level stands once it has gone off.
class LoneBombTest : public PinLevelTest {
 protected:
  Game_State Drop(glm::vec2 from) {
    auto l = PocketLevel(2, 0);
    l.bombs.push_back(from);
    // A second destroyer beside the pocket, spanning y -3.5 to -2.5, so a bomb dropped at x 3
    // meets it well above the one at the bottom.
    l.zones.push_back({"Destroyer", {{3.0f, -3.0f}, {1.0f, 1.0f}, 0}});
    Build(l);
    world.Step(1.5);
    EXPECT_EQ(Bombs(), 0);
    return gm().gameState;
  }
};

TEST_F(LoneBombTest, InADestroyerItExplodesWithoutALoss) { EXPECT_EQ(Drop({3.0f, 0.0f}), Game_State::None); }

// The drop starts under the pin, between the pocket's walls, so the bomb falls straight into the
// cup entry while the balls stay held above.
TEST_F(LoneBombTest, ThroughTheCupEntryItLosesTheLevel) { EXPECT_EQ(Drop({0.0f, -2.0f}), Game_State::Fail); }

TEST_F(PinLevelTest, TheCupIsThrownOnceByBallBlastsNearIt) {
  auto l = PocketLevel(2, 0);
  // Closes the 1.8 wide channel above the cup, so the bombs rest near it without entering.
  l.walls.push_back({{0.0f, -3.5f}, {1.8f, 0.2f}, 0});
  l.bombs.push_back({-0.5f, -3.12f});
  l.bombs.push_back({0.5f, -3.12f});
  Build(l);
  world.Step(0.3);
  auto bombs = FindObjectsOfType<Bomb_Ovaro>();
  ASSERT_EQ(bombs.size(), 2u);
  // Both are armed before either explodes. An unarmed neighbour would turn the first blast into a
  // bomb-caused one.
  for (auto* b : bombs) b->isBallTouch = true, b->isBake = true;
  bombs[0]->Explode();
  bombs[1]->Explode();
  auto& level = *GameLevel_Ovaro::Instance;
  EXPECT_TRUE(level.isAnimateStart);
  // One flight: a move and a turn, not two of each.
  EXPECT_EQ(tween::Kill(level.cupMesh->transform()), 2);
}

TEST_F(PinLevelTest, ABalloonBurstsOnceIntoItsSmallBalls) {
  auto l = Shelf();
  LevelBalloon b;
  b.pos = {-2.4f, 3.2f};
  b.balls = 5;
  l.balloons.push_back(b);
  // Turned by 45 degrees, the 0.26 square points a corner up to about y 2.43, in the falling
  // balloon's path.
  l.spikes.push_back({{-2.4f, 2.25f}, {0.26f, 0.26f}, 45.0f});
  Build(l);
  EXPECT_EQ(gm().totalBalls, 2 + 5);  // the small balls count from the start
  world.Step(0.6);
  EXPECT_EQ(FindObjectsOfType<BallonBall_Ovaro>().size(), 0u);
  // One entry for one balloon, although five balls come out of it.
  EXPECT_EQ(BalloonBallManager_Ovaro::Instance->balls.size(), 1u);
  EXPECT_EQ(GameLevel_Ovaro::Instance->ballonBalls, 1);
  world.Step(0.3);
  auto* holder = BallsCreator_Ovaro::Instance->coloredballHolder.get();
  EXPECT_EQ(holder->childCount(), 2 + 5);
  int coloured = 0;
  for (auto* t : holder->children()) coloured += t->gameObject()->GetComponent<Ball_Ovaro>()->isColored ? 1 : 0;
  EXPECT_EQ(coloured, 7);
  EXPECT_EQ(gm().totalBalls, 7);
}

TEST_F(PinLevelTest, AGreyBalloonBurstsIntoGreyBallsUnderTheColouredHolder) {
  auto l = Shelf();
  LevelBalloon b;
  b.pos = {-2.4f, 3.2f};
  b.balls = 3;
  b.colored = false;
  l.balloons.push_back(b);
  l.spikes.push_back({{-2.4f, 2.25f}, {0.26f, 0.26f}, 45.0f});
  Build(l);
  world.Step(1.0);
  auto* holder = BallsCreator_Ovaro::Instance->coloredballHolder.get();
  // Two pocket balls plus three from the balloon, all under one holder whatever their colour.
  ASSERT_EQ(holder->childCount(), 5);
  int grey = 0;
  for (auto* t : holder->children()) grey += t->gameObject()->GetComponent<Ball_Ovaro>()->isColored ? 0 : 1;
  EXPECT_EQ(grey, 3);
}

TEST_F(PinLevelTest, AColouredBalloonColoursAGreyBallBeforeAnyPin) {
  auto l = Shelf();
  LevelBalloon b;
  b.pos = {-2.4f, 3.4f};
  l.balloons.push_back(b);
  l.greyBalls.push_back({-2.4f, 2.3f});
  Build(l);
  world.Step(1.0);
  // Still idle means no pull has started the balls colouring each other, so the colour can only
  // have come from the balloon.
  ASSERT_TRUE(gm().isIdle);
  int grey = 0;
  for (auto* ball : FindObjectsOfType<Ball_Ovaro>()) grey += ball->isColored ? 0 : 1;
  EXPECT_EQ(grey, 0);
}

}  // namespace
