#pragma once
// SphereCollider: a ball of `radius` around `center`; scaled by the largest axis of lossyScale.
#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
 public:
  [[nodiscard]] float radius() const noexcept { return radius_; }
  void SetRadius(float value);

  [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  [[nodiscard]] glm::vec3 LocalExtents(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};
