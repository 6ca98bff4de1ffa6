#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {
using Strings = std::vector<std::string>;

// A ball dropped from 5 m through a trigger zone (2..3 m) onto a floor whose top is at 0.5 m.
struct DropScene {
  Engine e;
  GameObject* ball = MakeBall("Ball", {0, 5, 0});
  GameObject* zone = MakeBox("Zone", {0, 2.5f, 0}, {4, 1, 4}, true);
  GameObject* floor = MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
  PhysicsRecorder* ballLog = ball->AddComponent<PhysicsRecorder>();
  PhysicsRecorder* zoneLog = zone->AddComponent<PhysicsRecorder>();
  PhysicsRecorder* floorLog = floor->AddComponent<PhysicsRecorder>();
};
}  // namespace

TEST(PhysicsEvents, BallFallsThroughTriggerOntoFloor) {
  DropScene s;
  s.e.RunFor(3.0);
  EXPECT_EQ(s.ballLog->Distinct(),
            (Strings{"trigger-enter Zone", "trigger-exit Zone", "collision-enter Floor", "collision-stay Floor"}));
  EXPECT_EQ(s.zoneLog->log, (Strings{"trigger-enter Ball", "trigger-exit Ball"}));
  EXPECT_EQ(s.floorLog->Count("collision-enter Ball"), 1);
  EXPECT_GT(s.floorLog->Count("collision-stay Ball"), 10);
  EXPECT_NEAR(s.ball->transform()->position().y, 1.0f, 0.02f);
}

TEST(PhysicsEvents, CollisionDescribesTheOtherSide) {
  DropScene s;
  s.e.RunFor(3.0);
  const Collision& seenByBall = s.ballLog->collisions.front();
  EXPECT_EQ(seenByBall.gameObject, s.floor);
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  ASSERT_GE(seenByBall.contactCount(), 1);
  EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the floor toward the ball
  EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.5f, 0.05f);
  EXPECT_GT(seenByBall.relativeVelocity.y, 5.0f);  // the floor rises toward the falling ball

  const Collision& seenByFloor = s.floorLog->collisions.front();
  EXPECT_EQ(seenByFloor.rigidbody, s.ball->GetComponent<Rigidbody>());
  EXPECT_EQ(seenByFloor.collider, s.ball->GetComponent<SphereCollider>());
  EXPECT_LT(seenByFloor.relativeVelocity.y, -5.0f);
  EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
}

TEST(PhysicsEvents, ObjectDestroyedByAHandlerHearsNothingMoreThatStep) {
  DropScene s;
  // The ball's first behaviour destroys it on landing; its second behaviour and the floor (whose side of
  // the pair comes later) must not hear of that contact.
  Strings heardBySecond;
  s.ball->AddComponent<PhysicsRecorder>()->onEvent = [&](const std::string& e) { heardBySecond.push_back(e); };
  s.ballLog->onEvent = [&](const std::string& event) {
    if (event == "collision-enter") Destroy(s.ball);
  };
  Ref<GameObject> ball(s.ball);
  s.e.RunFor(3.0);
  EXPECT_FALSE(ball);
  EXPECT_EQ(heardBySecond, (Strings{"trigger-enter", "trigger-exit"}));
  EXPECT_TRUE(s.floorLog->log.empty());
}

TEST(PhysicsEvents, LeavingTheWorldSendsNoExitAndComingBackEntersAgain) {
  Engine e;
  auto* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneLog = zone->AddComponent<PhysicsRecorder>();
  auto* ball = MakeBall("Ball", {0, 0, 0}, 0.2f);
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  e.RunFor(0.1);
  ASSERT_EQ(zoneLog->log, (Strings{"trigger-enter Ball"}));

  ball->SetActive(false);
  e.RunFor(0.1);
  EXPECT_EQ(zoneLog->log, (Strings{"trigger-enter Ball"}));
  ball->SetActive(true);
  e.RunFor(0.1);
  EXPECT_EQ(zoneLog->log, (Strings{"trigger-enter Ball", "trigger-enter Ball"}));

  ball->GetComponent<SphereCollider>()->SetEnabled(false);
  Destroy(ball);
  e.RunFor(0.1);
  EXPECT_EQ(zoneLog->log.size(), 2u);
}

TEST(PhysicsEvents, ScalingABodyInsideATriggerKeepsItInside) {
  // A bomb swelling inside the cup's entry zone must not look as if it left.
  Engine e;
  auto* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto* zoneLog = zone->AddComponent<PhysicsRecorder>();
  auto* bomb = MakeBall("Bomb", {0, 0, 0});
  bomb->GetComponent<Rigidbody>()->SetUseGravity(false);
  for (int i = 0; i < 20; ++i) {
    bomb->transform()->localScale = glm::vec3(1.0f - 0.01f * i);
    e.Frame(0.02f);
  }
  EXPECT_EQ(zoneLog->log, (Strings{"trigger-enter Bomb"}));
  EXPECT_NEAR(bomb->GetComponent<SphereCollider>()->bounds().extents.x, 0.5f * 0.81f, 1e-4f);
}

TEST(PhysicsEvents, CompoundChildReportsToItsObjectAndToTheBody) {
  Engine e;
  auto* body = GameObject::Create("Body");
  body->transform()->SetPosition({0, 3, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  auto* left = GameObject::Create("Left", body->transform());
  left->transform()->localPosition = {-1, 0, 0};
  left->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* right = GameObject::Create("Right", body->transform());
  right->transform()->localPosition = {1, 0, 0};
  right->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* bodyLog = body->AddComponent<PhysicsRecorder>();
  auto* leftLog = left->AddComponent<PhysicsRecorder>();
  MakeBox("Floor", {0, 0, 0}, {10, 1, 10});

  e.RunFor(2.0);
  EXPECT_EQ(left->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
  EXPECT_EQ(leftLog->Count("collision-enter Floor"), 1);
  // Both children land: the body's object hears each of them.
  EXPECT_EQ(bodyLog->Count("collision-enter Floor"), 2);
  // The pair of spheres rests on the floor as one rigid piece.
  EXPECT_NEAR(body->transform()->position().y, 0.75f, 0.02f);
  EXPECT_NEAR(right->transform()->position().x - left->transform()->position().x, 2.0f, 1e-3f);
}

TEST(PhysicsEvents, TriggerRidingOnAFallingBodyMeetsStaticColliders) {
  Engine e;
  auto* ball = MakeBall("Ball", {0, 3, 0}, 0.2f);
  auto* sensor = GameObject::Create("Sensor", ball->transform());
  auto* zone = sensor->AddComponent<SphereCollider>();
  zone->SetRadius(0.6f);
  zone->SetIsTrigger(true);
  auto* sensorLog = sensor->AddComponent<PhysicsRecorder>();
  auto* ballLog = ball->AddComponent<PhysicsRecorder>();
  MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
  e.RunFor(2.0);
  EXPECT_EQ(zone->attachedRigidbody(), ball->GetComponent<Rigidbody>());
  EXPECT_EQ(sensorLog->log, (Strings{"trigger-enter Floor"}));
  // The body's object hears its child's trigger and its own landing; the trigger does not hold it up.
  EXPECT_EQ(ballLog->Distinct(), (Strings{"trigger-enter Floor", "collision-enter Floor", "collision-stay Floor"}));
  EXPECT_NEAR(ball->transform()->position().y, 0.7f, 0.02f);
}

namespace {
// Every callback from a base class, and one declared private.
class InheritedRecorder : public PhysicsRecorder {};
class PrivateStay : public Behaviour {
 public:
  int stays = 0;

 private:
  void OnCollisionStay(const Collision&) override { ++stays; }
};
}  // namespace

TEST(PhysicsEvents, HandlersFromABaseClassOrDeclaredPrivateHearTheirEvents) {
  DropScene s;
  auto* inherited = s.ball->AddComponent<InheritedRecorder>();
  auto* floorStays = s.floor->AddComponent<PrivateStay>();
  s.e.RunFor(3.0);
  EXPECT_EQ(inherited->log, s.ballLog->log);
  EXPECT_EQ(floorStays->stays, s.floorLog->Count("collision-stay Ball"));
  EXPECT_GT(floorStays->stays, 10);
}

