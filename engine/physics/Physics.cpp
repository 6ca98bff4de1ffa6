/*
 * Hands each static call to the PhysicsWorld of the engine current at that moment, after settling
 * the trigger choice or checking the layer range.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Ignore matches neither test and so gives false; the global setting is read anew on each query.
bool HitTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return Engine::Current().GetSystem<PhysicsWorld>().OverlapSphere(center, radius, layerMask, HitTriggers(triggers));
}

// The world normalises the direction and caps the reach at 1e5 units. On a miss or a zero-length
// direction, `hit` keeps its old contents.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Engine::Current().GetSystem<PhysicsWorld>().Raycast(ray, hit, maxDistance, layerMask, HitTriggers(triggers));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // LayerMatrix::Set indexes and shifts unchecked, so 32 must stop here.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("physics: layer out of range in IgnoreLayerCollision (" + std::to_string(a) + ", " + std::to_string(b) + ")");
    return;
  }
  Engine::Current().GetSystem<PhysicsWorld>().IgnoreLayerCollision(a, b, ignore);
}

// Out-of-range layers need no check: Ignores answers false.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return Engine::Current().GetSystem<PhysicsWorld>().layers().Ignores(a, b);
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
