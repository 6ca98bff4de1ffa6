/*
 * Builds small scenes and checks which colliders the physics queries report, and that two layers
 * can be told to pass through each other. Each test creates its Engine first and then fills it
 * through MakeBall, which adds a Rigidbody, and MakeBox, which adds only a collider. The queries
 * are static calls without a scene argument. Until frames are run, bodies are still where they
 * were placed.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {
// Hands the object back, so a builder call can be wrapped and its result still kept.
GameObject* OnLayer(GameObject* go, int layer) {
  go->layer = layer;
  return go;
}
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->name());
  return out;
}
}  // namespace

TEST(PhysicsQueries, OverlapSphereFiltersByLayerInCreationOrder) {
  Engine e;
  OnLayer(MakeBall("BallA", {0.5f, 0, 0}), 8);
  OnLayer(MakeBox("Wall", {-1, 0, 0}, {1, 1, 1}), 0);
  // With radius 0.5 this ball reaches down to 0.3, inside the query radius of 1, while Far begins
  // at x 4.5.
  OnLayer(MakeBall("BallB", {0, 0.8f, 0}), 8);
  OnLayer(MakeBall("Far", {5, 0, 0}), 8);
  OnLayer(MakeBox("Zone", {0, 0, 0}, {1, 1, 1}, true), 9);

  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 8)), (std::vector<std::string>{"BallA", "BallB"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)),
            (std::vector<std::string>{"BallA", "Wall", "BallB", "Zone"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"BallA", "Wall", "BallB"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 3).empty());
}

TEST(PhysicsQueries, OverlapSphereSeesBodiesWhereTheyFell) {
  Engine e;
  MakeBox("Floor", {0, 0, 0}, {10, 1, 10});
  MakeBall("Ball", {3, 4, 0});
  // The floor's top is at 0.5 and this sphere reaches down to 0.4. After the fall the ball rests
  // with its centre near 1.0, so the second sphere, whose lowest point is 0.9, meets the ball but
  // not the floor.
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 1, 0}, 0.6f)), (std::vector<std::string>{"Floor"}));
  e.RunFor(2.0);
  EXPECT_EQ(Names(Physics::OverlapSphere({3, 1.5f, 0}, 0.6f)), (std::vector<std::string>{"Ball"}));
}

TEST(PhysicsQueries, RaycastFindsTheNearestColliderOnTheMask) {
  Engine e;
  auto* zone = MakeBox("Zone", {0, 0, -2}, {1, 1, 1}, true);
  auto* nearBox = OnLayer(MakeBox("Near", {0, 0, 0}, {1, 1, 1}), 5);
  auto* farBox = MakeBox("Far", {0, 0, 4}, {1, 1, 1});
  farBox->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Ray ray{{0, 0, -10}, {0, 0, 1}};

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->gameObject(), zone);
  // From z -10 to Zone's front face at -2.5 is 7.5; a trigger counts as a hit unless the call
  // ignores triggers.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, -2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject(), nearBox);
  EXPECT_EQ(hit.rigidbody(), nullptr);

  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ~(1 << 5), QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.transform(), farBox->transform());
  EXPECT_EQ(hit.rigidbody(), farBox->GetComponent<Rigidbody>());

  // Five units from z -10 end at -5, short of Far's front face at 3.5.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 5, ~(1 << 5), QueryTriggerInteraction::Ignore));
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, -1}}, hit));
}

TEST(PhysicsQueries, RaycastPicksTheChildColliderOfACompound) {
  Engine e;
  auto* body = GameObject::Create("Body");
  body->AddComponent<Rigidbody>()->SetIsKinematic(true);
  for (float x : {-1.0f, 1.0f}) {
    // The Rigidbody sits on the parent alone, yet the hit has to name the part that was struck.
    auto* part = GameObject::Create(x < 0 ? "Left" : "Right", body->transform());
    part->transform()->localPosition = {x, 0, 0};
    part->AddComponent<SphereCollider>()->SetRadius(0.4f);
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{1, 0, -5}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->name(), "Right");
  ASSERT_TRUE(Physics::Raycast(Ray{{-1, 0, -5}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->name(), "Left");
}

// The rule is its engine's world's: the next engine's bodies on the same layers meet again.
TEST(PhysicsQueries, IgnoredLayersPassThroughEachOtherInTheirEngineOnly) {
  for (const bool ignoring : {true, false}) {
    SCOPED_TRACE(ignoring ? "the engine that ignores them" : "the next engine");
    Engine e;
    auto* floor = OnLayer(MakeBox("Floor", {0, 0, 0}, {10, 1, 10}), 4);
    auto* ball = OnLayer(MakeBall("Ball", {0, 2, 0}), 6);
    auto* log = floor->AddComponent<PhysicsRecorder>();
    // Must come before the ball falls. The second pass leaves it out, so a rule carried over from
    // the first engine would show up as a ball below the floor.
    if (ignoring) Physics::IgnoreLayerCollision(4, 6);
    e.RunFor(1.5);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(4, 6), ignoring);
    EXPECT_EQ(ball->transform()->position().y < -2.0f, ignoring);
    EXPECT_EQ(log->log.empty(), ignoring);
  }
}
