/*
 * Steps small scenes of balls and boxes through the engine and checks where the bodies end up and
 * how fast they move. Each test builds an Engine before the objects that are to live in it. Time
 * advances through Frame with kStep where a single step matters, and through RunFor where the
 * result after a longer span is enough. Expected heights follow from the geometry: a box is given
 * by its full size and a ball by its radius, so a resting ball's centre stands one radius above
 * the top of the box.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"

namespace {
// One frame of exactly one physics step.
constexpr float kStep = 0.02f;

// Without gravity, a ball moves only through what the test does to it, so its speed can be
// compared with plain arithmetic.
GameObject* FloatingBall(const std::string& name, glm::vec3 pos = {0, 0, 0}) {
  auto* ball = MakeBall(name, pos);
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  return ball;
}
}  // namespace

TEST(PhysicsBodies, KinematicSwitchFreezesInPlaceAndReleaseFallsFromThere) {
  Engine e;
  auto* ball = MakeBall("Ball", {0, 10, 0});
  auto* rb = ball->GetComponent<Rigidbody>();
  e.RunFor(0.5);
  float frozenAt = ball->transform()->position().y;
  // Half a second of free fall covers about 0.5 * 9.81 * 0.25 = 1.2 m, so the ball is well below 9
  // and moving when it is frozen.
  ASSERT_LT(frozenAt, 9.0f);

  rb->SetIsKinematic(true);
  e.RunFor(0.5);
  // Compared exactly, since a frozen body may not drift at all.
  EXPECT_EQ(ball->transform()->position().y, frozenAt);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

  rb->SetIsKinematic(false);
  e.Frame(kStep);
  // It starts again from rest where it stood: one step of gravity.
  EXPECT_NEAR(rb->velocity().y, -9.81f * kStep, 1e-3f);
  EXPECT_NEAR(ball->transform()->position().y, frozenAt, 0.01f);
  e.RunFor(0.5);
  EXPECT_LT(ball->transform()->position().y, frozenAt - 0.5f);
}

TEST(PhysicsBodies, ForceActsForOneStepImpulseAtOnce) {
  // For a push of 10 on a mass of 2, Force gives 10 * 0.02 / 2 = 0.1 m/s, Acceleration 0.2,
  // Impulse 5 and VelocityChange 10. Mass counts for Force and Impulse, and the step length for
  // Force and Acceleration.
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // m/s after the step
  };
  for (Case c : {Case{ForceMode::Force, 2, 10 * kStep / 2}, Case{ForceMode::Acceleration, 2, 10 * kStep},
                 Case{ForceMode::Impulse, 2, 10.0f / 2}, Case{ForceMode::VelocityChange, 2, 10.0f}}) {
    Engine e;
    auto* rb = FloatingBall("Ball")->GetComponent<Rigidbody>();
    rb->SetMass(c.mass);
    rb->AddForce({10, 0, 0}, c.mode);
    e.Frame(kStep);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    e.RunFrames(5, kStep);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << "the force must not act again";
  }
}

TEST(PhysicsBodies, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
  Engine e;
  auto* ball = FloatingBall("Ball");
  // Turned 90° about z: the ball's own x axis points along world y.
  ball->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  auto* rb = ball->GetComponent<Rigidbody>();
  // Drag would eat into the spin that the checks look at.
  rb->SetAngularDrag(0);
  rb->AddRelativeTorque({1, 0, 0});
  e.Frame(kStep);
  glm::vec3 w = rb->angularVelocity();
  EXPECT_GT(w.y, 0.0f);
  EXPECT_NEAR(w.x, 0.0f, 1e-5f);
  EXPECT_NEAR(w.z, 0.0f, 1e-5f);
  // AddTorque takes world axes, so the ball's turned frame does not matter here.
  rb->AddTorque({0, 0, 1});
  e.Frame(kStep);
  EXPECT_GT(rb->angularVelocity().z, 0.0f);
}

TEST(PhysicsBodies, ConstraintsFreezeAxesUntilReleased) {
  Engine e;
  auto* ball = FloatingBall("Ball");
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  // Speed along z and a torque about y are both asked for and must both come to nothing, while x
  // stays free: 1 m/s for 0.5 s gives 0.5 m.
  rb->SetVelocity({1, 0, 1});
  rb->AddTorque({0, 5, 0});
  e.RunFor(0.5);
  EXPECT_NEAR(ball->transform()->position().x, 0.5f, 0.02f);
  EXPECT_EQ(ball->transform()->position().z, 0.0f);
  EXPECT_EQ(ball->transform()->rotation(), glm::quat(1, 0, 0, 0));

  rb->SetConstraints(RigidbodyConstraints::None);
  rb->SetVelocity({0, 0, 1});
  e.RunFor(0.5);
  EXPECT_NEAR(ball->transform()->position().z, 0.5f, 0.02f);
}

TEST(PhysicsBodies, TimeScaleZeroStopsTheWorld) {
  Engine e;
  auto* ball = MakeBall("Ball", {0, 10, 0});
  auto& world = e.GetSystem<PhysicsWorld>();
  e.RunFor(0.2);
  auto steps = world.stepCount();
  glm::vec3 at = ball->transform()->position();
  // timeScale is a static and not part of this engine, so it is set back to 1 below.
  Time::timeScale = 0;
  e.RunFor(1.0);
  EXPECT_EQ(world.stepCount(), steps);
  EXPECT_EQ(ball->transform()->position(), at);
  Time::timeScale = 1;
  e.RunFor(0.2);
  EXPECT_LT(ball->transform()->position().y, at.y);
}

TEST(PhysicsBodies, FastSmallBallsDoNotTunnelThroughAThinWall) {
  // At 20 m/s a ball covers 0.4 m in a step, and at 250 m/s 5 m, against a wall 0.02 m thick.
  // Checking for overlap just at the end of each step could miss the wall.
  for (float speed : {20.0f, 80.0f, 250.0f}) {
    Engine e;
    auto* ball = FloatingBall("Ball", {0, 0, 0});
    ball->transform()->localScale = glm::vec3(0.2f);  // radius 0.1
    MakeBox("Wall", {3, 0, 0}, {0.02f, 4, 4});
    ball->GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
    e.RunFor(1.0);
    EXPECT_LT(ball->transform()->position().x, 3.0f) << speed << " m/s";
  }
}

TEST(PhysicsBodies, KinematicPinCarriesAndThenDropsWhatRestsOnIt) {
  Engine e;
  // The pin's top is at 0.1, so a ball of radius 0.3 rests with its centre at 0.4.
  auto* pin = MakeBox("Pin", {0, 0, 0}, {2, 0.2f, 1});
  pin->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* ball = MakeBall("Ball", {0, 0.4f, 0}, 0.3f);
  ball->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  e.RunFor(1.0);
  ASSERT_NEAR(ball->transform()->position().y, 0.4f, 0.02f);

  // Lifted by code at 1 m/s: the ball rides along.
  for (int i = 0; i < 50; ++i) {
    // Fifty steps of 0.02 m lift the pin by 1 m, which takes the ball from 0.4 to 1.4.
    pin->transform()->Translate({0, 1.0f * kStep, 0});
    e.Frame(kStep);
  }
  EXPECT_NEAR(ball->transform()->position().y, 1.4f, 0.05f);

  // Slid out sideways at 30 m/s, as a pulled pin does: the ball falls.
  for (int i = 0; i < 10; ++i) {
    // Each step moves the pin 0.6 m, so after ten it is 6 m away.
    pin->transform()->Translate({30.0f * kStep, 0, 0});
    e.Frame(kStep);
  }
  e.RunFor(0.5);
  EXPECT_LT(ball->transform()->position().y, 0.5f);
  // The pin may not drag the ball far along as it slides out.
  EXPECT_LT(std::abs(ball->transform()->position().x), 1.0f);
}

TEST(PhysicsBodies, CodeMovesStaticCollidersAndDynamicBodies) {
  Engine e;
  auto* floor = MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
  auto* ball = MakeBall("Ball", {0, 1, 0});
  e.RunFor(1.0);
  ASSERT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);
  // The floor's top goes from 0.5 to -2.5, so the ball of radius 0.5 comes to rest at -2.
  floor->transform()->SetPosition({0, -3, 0});
  e.RunFor(2.0);
  EXPECT_NEAR(ball->transform()->position().y, -2.0f, 0.02f);
  ball->transform()->SetPosition({4, 5, 0});
  e.Frame(kStep);
  EXPECT_NEAR(ball->transform()->position().x, 4.0f, 1e-4f);
  EXPECT_GT(ball->transform()->position().y, 4.9f);
}

TEST(PhysicsBodies, BallUnderAScaledHolderUsesItsWorldSize) {
  Engine e;
  auto* holder = GameObject::Create("Holder");
  holder->transform()->localPosition = {1, 2, 0};
  holder->transform()->localScale = glm::vec3(0.5f);
  // The position is in world space, but the radius is scaled by the holder: 0.5 * 0.5 = 0.25,
  // which puts the ball at 0.75 on a floor whose top is at 0.5.
  auto* ball = MakeBall("Ball", {1, 3, 0}, 0.5f, holder->transform());
  MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
  e.RunFor(2.0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f + 0.25f, 0.02f);
  EXPECT_NEAR(ball->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_EQ(ball->transform()->parent(), holder->transform());
}

TEST(PhysicsBodies, SleepingBallsFallWhenTheirPinSlidesOut) {
  Engine e;
  auto* pin = MakeBox("Pin", {0, 0, 0}, {2, 0.2f, 1});
  pin->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* ball = MakeBall("Ball", {0.3f, 0.4f, 0}, 0.3f);
  // The still pin falls asleep after a second, the ball resting on it a second later.
  e.RunFor(3.0);
  // The test means nothing unless the ball is asleep by now, so this has to stop it.
  ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  for (int i = 0; i < 10; ++i) {
    pin->transform()->Translate({30.0f * kStep, 0, 0});
    e.Frame(kStep);
  }
  e.RunFor(0.5);
  EXPECT_LT(ball->transform()->position().y, -0.5f);
}

// Bullet would leave the ball asleep in the air: what it rested on has to wake it as it goes.
TEST(PhysicsBodies, ASleepingBallFallsWhenWhatItRestsOnIsTakenAway) {
  struct Case {
    const char* name;
    bool bodyUnder;  // a dynamic body (a balloon) rather than a static floor
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*takeAway)(GameObject*);
  };
  const Case cases[] = {
      {"floor destroyed", false, [](GameObject* go) { Destroy(go); }},
      {"floor hidden", false, [](GameObject* go) { go->SetActive(false); }},
      {"floor's collider off", false, [](GameObject* go) { go->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"ball under it destroyed", true, [](GameObject* go) { Destroy(go); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    auto* floor = MakeBox("Floor", {0, -3, 0}, {2, 0.2f, 1});
    GameObject* under = floor;
    if (c.bodyUnder) under = MakeBall("Under", {0, -2.4f, 0}, 0.5f);
    auto* ball = MakeBall("Ball", {0, c.bodyUnder ? -1.4f : -2.4f, 0}, 0.5f);
    // With x and z frozen the upper ball cannot roll off the one beneath it, so a drop comes from
    // losing its support.
    ball->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    if (c.bodyUnder)
      under->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    e.RunFor(3.0);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    const float restingAt = ball->transform()->position().y;
    c.takeAway(under);
    e.RunFor(0.5);
    EXPECT_LT(ball->transform()->position().y, restingAt - 0.5f);
  }
}

// A scene's floor going with its scene wakes nothing in the world it leaves (that world goes too): the
// ball kept across the load starts awake in the next world and falls.
TEST(PhysicsBodies, ASleepingBallKeptAcrossASceneLoadFallsWhenItsFloorGoesWithTheScene) {
  Engine e;
  e.RegisterScene(0, "floor", [] { MakeBox("Floor", {0, -3, 0}, {2, 0.2f, 1}); });
  e.RegisterScene(1, "empty", [] {});
  e.LoadSceneNow(0);
  auto* ball = MakeBall("Ball", {0, -2.4f, 0}, 0.5f);
  ball->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
  // The ball has to survive the load while the floor, built by scene 0, goes with its scene.
  DontDestroyOnLoad(ball);
  e.RunFor(3.0);
  ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  const float restingAt = ball->transform()->position().y;
  e.LoadSceneNow(1);
  // Checked before any frame runs: the ball has to be awake from the load itself.
  EXPECT_FALSE(ball->GetComponent<Rigidbody>()->IsSleeping());
  e.RunFor(0.5);
  EXPECT_LT(ball->transform()->position().y, restingAt - 0.5f);
}

TEST(PhysicsBodies, MovePositionCarriesAKinematicBodyThroughTheStep) {
  Engine e;
  auto* pusher = MakeBox("Pusher", {-2, 0, 0}, {0.5f, 2, 1});
  auto* rb = pusher->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  auto* ball = FloatingBall("Ball", {0, 0, 0});
  for (int i = 1; i <= 50; ++i) {
    // Each step advances the target by 0.05 m, so fifty steps lead from -2 to 0.5.
    rb->MovePosition({-2 + 0.05f * i, 0, 0});
    e.Frame(kStep);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
  EXPECT_GT(ball->transform()->position().x, 0.7f);  // pushed ahead of it
}
