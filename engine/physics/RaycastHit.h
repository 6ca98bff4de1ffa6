#pragma once
// RaycastHit: what Physics::Raycast found.
#include <glm/glm.hpp>

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};   ///< world position of the hit
  glm::vec3 normal{0.0f};  ///< surface normal at the hit, world space
  float distance = 0;      ///< world units from the ray's origin

  [[nodiscard]] Rigidbody* rigidbody() const;
  [[nodiscard]] Transform* transform() const;
};
