/*
 * Drives tweens with a fixed frame step and compares the animated values with ones worked out by
 * hand. The fixture owns the engine and one subject object; a test starts tweens, calls Run to let
 * game time pass, then reads the property and the number of active tweens. Covered are easing,
 * delays, loops, killing, real-time updates, destroyed targets, rotation and callbacks that throw
 * or start new tweens.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

using tween::Ease;
using tween::LoopType;

namespace {

constexpr float kStep = 0.1f;  // seconds per frame in these tests

class TweenTest : public ::testing::Test {
 protected:
  void Run(double seconds) { engine.RunFor(seconds, kStep); }
  std::size_t Active() { return tween::TweenSystem::Current().ActiveCount(); }

  // Members are set up in this order, so the engine exists before the object is created.
  Engine engine;
  GameObject* go = GameObject::Create("subject");
  Transform* tr = go->transform();
};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TweenTest, ReachesTheEndValueWithTheDefaultEaseOnTheWay) {
  int completed = 0;
  tween::LocalMove(tr, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  Run(0.5);
  EXPECT_NEAR(tr->localPosition.x, 7.5f, 1e-3f);  // OutQuad at the middle
  Run(0.5);
  ExpectVec(tr->localPosition, {10, 0, 0});
  EXPECT_EQ(completed, 1);
  // An extra second shows that the callback does not fire again once the tween is done.
  Run(1.0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, EachKindWritesItsProperty) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->localPosition = {100, 0, 0};
  auto* child = GameObject::Create("child", parent->transform());
  // Move aims at a world position, so under a parent at x = 100 the child's local x has to end at
  // -100.
  tween::Move(child->transform(), {0, 5, 0}, 1.0f).SetEase(Ease::Linear);
  tween::Scale(tr, 2.0f, 1.0f);
  tween::LocalMoveY(tr, 3.0f, 1.0f);
  float value = 0;
  tween::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 4.0f, 1.0f).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  Run(0.5);
  ExpectVec(child->transform()->position(), {0, 5, 0});
  ExpectVec(tr->localScale, {2, 2, 2});
  ExpectVec(tr->localPosition, {0, 3, 0});
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
  glm::vec4 colour{0.2f, 0.4f, 0.6f, 1.0f};
  tween::Fade([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 0.2f);
  Run(0.2);
  EXPECT_FLOAT_EQ(colour.r, 0.2f);
  EXPECT_FLOAT_EQ(colour.g, 0.4f);
  EXPECT_FLOAT_EQ(colour.b, 0.6f);
  EXPECT_NEAR(colour.a, 0.0f, 1e-6f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  // Two scale tweens on one object, the second after the first: it starts from where the first left it.
  tween::Scale(tr, 1.0f, 0.3f).SetDelay(0.0f);
  // Set after the first tween was made but before a frame has run. That tween reads its start when
  // it begins, so it grows from 0 to 1.
  tr->localScale = glm::vec3(0);
  tween::Scale(tr, 0.0f, 0.3f).SetDelay(1.0f).SetEase(Ease::Linear);
  Run(0.9);
  ExpectVec(tr->localScale, {1, 1, 1});
  Run(0.1);  // delay just over: the second starts from 1
  ExpectVec(tr->localScale, {1, 1, 1});
  Run(0.2);
  // 0.2 of 0.3 seconds are over, so two thirds of the way from 1 to 0 is done.
  EXPECT_NEAR(tr->localScale.x, 1.0f / 3.0f, 1e-3f);
  Run(0.1);
  ExpectVec(tr->localScale, {0, 0, 0});
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  int completed = 0;
  tween::LocalMove(tr, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  auto handle = tween::Scale(tr, 3.0f, 1.0f).SetEase(Ease::Linear);
  Run(0.5);
  // Kill returns how many tweens it stopped: the move and the scale both have this transform as
  // their target.
  EXPECT_EQ(tween::Kill(tr), 2);
  Run(1.0);
  EXPECT_NEAR(tr->localPosition.x, 5.0f, 1e-3f);
  // Halfway from 1 to 3; the second that ran after the kill changed nothing.
  EXPECT_NEAR(tr->localScale.x, 2.0f, 1e-3f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(handle.IsActive());

  auto moving = tween::LocalMove(tr, {0, 0, 0}, 1.0f).SetDelay(5).OnComplete([&] { ++completed; });
  moving.Kill(true);  // even before it started
  ExpectVec(tr->localPosition, {0, 0, 0});
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, KillByKeyAndByHandleTouchOnlyTheirOwn) {
  // Only the address serves as a key; the number itself is not used.
  int sliderKey = 0;
  float a = 0, b = 0;
  tween::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f).SetTarget(&sliderKey);
  auto other = tween::To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f);
  auto mine = tween::Scale(tr, 2.0f, 1.0f);
  Run(0.2);
  EXPECT_EQ(tween::Kill(&sliderKey), 1);
  mine.Kill();
  float aThen = a;
  Run(1.0);
  EXPECT_FLOAT_EQ(a, aThen);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(other.IsActive());
  EXPECT_LT(tr->localScale.x, 2.0f);
}

TEST_F(TweenTest, YoyoWithoutEndGoesBackAndForth) {
  tr->localScale = glm::vec3(0.7f);
  int completed = 0;
  // A loop count of -1 repeats without end, so OnComplete must not fire.
  tween::Scale(tr, 1.15f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Run(0.5);
  EXPECT_NEAR(tr->localScale.x, 1.15f, 1e-4f);
  Run(0.3);
  // 0.3 of the 0.5 seconds back are over, or 0.6 of the way: 1.15 - 0.27 = 0.88.
  EXPECT_NEAR(tr->localScale.x, 1.15f - 0.45f * 0.6f, 1e-4f);
  Run(0.2);
  EXPECT_NEAR(tr->localScale.x, 0.7f, 1e-4f);
  Run(0.3);
  EXPECT_NEAR(tr->localScale.x, 0.7f + 0.45f * 0.6f, 1e-4f);
  Run(60);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Active(), 1u);
}

TEST_F(TweenTest, FiniteLoopsRestartOrReturn) {
  float restart = 0, yoyo = 0;
  int completed = 0;
  tween::To<float>([&] { return restart; }, [&](const float& v) { restart = v; }, 1.0f, 1.0f)
      .SetLoops(3, LoopType::Restart).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  tween::To<float>([&] { return yoyo; }, [&](const float& v) { yoyo = v; }, 1.0f, 1.0f)
      .SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // Both are halfway through their second play: the restart is climbing from 0 again, the yoyo is
  // on its way back from 1.
  Run(1.5);
  EXPECT_NEAR(restart, 0.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
  Run(0.5);
  EXPECT_NEAR(yoyo, 0.0f, 1e-4f);  // two plays of a yoyo end where it began
  // Only the yoyo is done after two seconds; the restart has a third play to go.
  EXPECT_EQ(completed, 1);
  Run(1.0);
  EXPECT_NEAR(restart, 1.0f, 1e-4f);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
  float game = 0, real = 0;
  tween::To<float>([&] { return game; }, [&](const float& v) { game = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) makes this tween follow real time, its delay included.
  tween::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear).SetDelay(0.2f).SetUpdate(true);
  Run(0.4);
  Time::timeScale = 0;
  Run(0.5);
  EXPECT_NEAR(game, 0.4f, 1e-4f);
  // 0.2 seconds of play before the stop and 0.5 during it.
  EXPECT_NEAR(real, 0.7f, 1e-4f);
  Time::timeScale = 1;
  Run(0.3);
  EXPECT_NEAR(game, 0.7f, 1e-4f);
  EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  ScopedLogRecorder log;
  int completed = 0;
  tween::Move(tr, {5, 5, 5}, 1.0f).OnComplete([&] { ++completed; });
  // A value tween whose setter holds a Ref, with no target given: the Ref going stale stops it too.
  Ref<Transform> ref(tr);
  tween::To<float>([ref] { return ref->localScale.x; },
                   [ref](const float& v) { ref->localScale = glm::vec3(v); }, 4.0f, 1.0f)
      .SetDelay(0.3f);
  // Still inside the second tween's delay of 0.3, so the object is gone before that tween first
  // uses its Ref.
  Run(0.2);
  Destroy(go);
  Run(1.5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Active(), 0u);
  EXPECT_TRUE(log->lines().empty());
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
  tr->SetLocalEulerAngles({0, 0, -170});
  tween::LocalRotate(tr, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
  auto* other = GameObject::Create("other")->transform();
  // From 350 to 10 the short way is 20 degrees through 0, so the middle lies at 0.
  other->SetEulerAngles({0, 350, 0});
  tween::Rotate(other, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Run(0.5);
  // Halfway from -170 to 0 is -85, which reads as 275.
  EXPECT_NEAR(tr->localEulerAngles().z, 360.0f - 85.0f, 1e-2f);
  float y = other->eulerAngles().y;
  EXPECT_NEAR(std::min(y, 360.0f - y), 0.0f, 1e-2f);  // through 0, not back through 180
  Run(0.5);
  // A quaternion and its negative are the same rotation, so only the size of the dot product
  // counts.
  EXPECT_NEAR(std::abs(glm::dot(tr->localRotation, glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(TweenTest, RotateByCountsWholeTurns) {
  const glm::vec3 right{1, 0, 0};
  float quarterWay = 0;
  tween::RotateBy(tr, right, 1500.0f, 2.0f).SetEase(Ease::Linear).OnUpdate([&] {
    // Picks out the frame at 0.5 seconds by a range, because the summed steps need not hit 0.5
    // exactly.
    if (Time::time < 0.55 && Time::time > 0.45) quarterWay = glm::degrees(glm::angle(tr->rotation()));
  });
  Run(0.5);
  EXPECT_NEAR(quarterWay, 15.0f, 0.05f);  // 375 degrees: one turn and 15
  Run(1.5);
  glm::quat expected = glm::angleAxis(glm::radians(60.0f), right);  // 1500 = 4 turns + 60
  EXPECT_NEAR(std::abs(glm::dot(tr->rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  ScopedLogRecorder log;
  int updates = 0;
  tween::Scale(tr, 2.0f, 0.3f).OnUpdate([&] { ++updates; }).OnComplete([t = Ref<Transform>(tr)] {
    // Runs while the tween is completing: it kills whatever is left on the target, then starts a
    // new tween on it.
    tween::Kill(t.get());
    tween::Scale(t.get(), 1.0f, 0.3f);
  });
  tween::LocalMove(GameObject::Create("other")->transform(), {1, 0, 0}, 0.3f).OnComplete([] {
    throw std::runtime_error("boom");
  });
  Run(0.3);
  // 0.3 seconds at 0.1 per frame make three updates, the last frame included.
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(log->Contains("boom", LogLevel::Error));
  // Only the tween started in the callback remains; the one whose callback threw has ended as
  // well.
  EXPECT_EQ(Active(), 1u);
  Run(0.3);
  ExpectVec(tr->localScale, {1, 1, 1});
}
