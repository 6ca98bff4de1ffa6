#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::array<std::uint32_t, 32> g_ignored{};  // bit b of entry a: layers a and b ignore each other

bool HitTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers : q == QueryTriggerInteraction::Collide;
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return Engine::Current().GetSystem<PhysicsWorld>().OverlapSphere(center, radius, layerMask, HitTriggers(triggers));
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Engine::Current().GetSystem<PhysicsWorld>().Raycast(ray, hit, maxDistance, layerMask, HitTriggers(triggers));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("physics: layer out of range in IgnoreLayerCollision (" + std::to_string(a) + ", " + std::to_string(b) + ")");
    return;
  }
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    g_ignored[a] |= 1u << b;
    g_ignored[b] |= 1u << a;
  } else {
    g_ignored[a] &= ~(1u << b);
    g_ignored[b] &= ~(1u << a);
  }
  if (Engine::HasCurrent())
    if (auto* w = Engine::Current().FindSystem<PhysicsWorld>()) w->LayerCollisionChanged();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (g_ignored[a] >> b) & 1u;
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
