/*
 * Checks that a coin flight starts exactly at the given point, moves to the target position stored
 * on waking and hides the coin on arrival.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levels/pin/PieceMove_Ovaro.h"
#include "support/TestWorld.h"

namespace {

TEST(PieceMove, FlightStartsAtThePointWithoutSpreadLastsItsFixedTimeAndHidesOnArrival) {
  TestWorld world(false);
  PieceMove_Ovaro* move = nullptr;
  {
    Engine::BuildScope scope(world.engine());
    auto* target = GameObject::Create("target");
    target->transform()->localPosition = {4, 4, 0};
    auto* coin = GameObject::Create("coin");
    move = GameObject::Create("PieceMove")->AddComponent<PieceMove_Ovaro>();
    move->animatedCoinPrefab = coin;
    move->target = target->transform();
    // Equal limits leave one possible duration, so the halfway point can be computed.
    move->minAnimDuration = move->maxAnimDuration = 0.5f;
    move->easeType = tween::Ease::Linear;
  }
  world.Frames(1);
  GameObject::Find("target")->transform()->localPosition = {9, 9, 0};  // taken on wake, not followed
  move->AddCoins({1, 2, 0}, 5);
  EXPECT_EQ(move->animatedCoinPrefab->transform()->position(), glm::vec3(1, 2, 0));
  world.Step(0.25);
  // Halfway from 1 to 4 is 2.5. The coin covers 6 units a second, so the tolerance of 0.1 is one
  // frame at 60 a second.
  EXPECT_NEAR(move->animatedCoinPrefab->transform()->position().x, 2.5f, 0.1f);
  EXPECT_TRUE(move->animatedCoinPrefab->activeSelf());
  world.Step(0.3);
  EXPECT_EQ(move->animatedCoinPrefab->transform()->position(), glm::vec3(4, 4, 0));
  EXPECT_FALSE(move->animatedCoinPrefab->activeSelf());
}

}  // namespace
