#pragma once
// engine/physics: 3D rigid bodies and colliders over Bullet, stepped in fixed steps of game time, with
// trigger and contact events delivered after each step, and the scene queries (OverlapSphere, Raycast).
// Physics is the static face game code calls; PhysicsWorld (an engine module) does the work.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/RaycastHit.h"

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  // The project's physics settings, read by every world; nothing in the game changes them.
  /// m/s², applied to every body that uses gravity; read before each step.
  static inline glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  /// What QueryTriggerInteraction::UseGlobal means.
  static inline bool queriesHitTriggers = true;
  static constexpr int AllLayers = ~0;

  /// Colliders touching or inside the sphere (world units) on the layers of `layerMask`, in creation order.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The nearest collider along the ray within `maxDistance` world units; fills `hit` when there is one.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Bodies on layers `a` and `b` (0..31) pass through each other and send no events (in the running
  /// engine's world).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);
};
