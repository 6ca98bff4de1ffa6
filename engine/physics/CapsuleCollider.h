#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` along local axis `direction` (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
 public:
  [[nodiscard]] float radius() const noexcept { return radius_; }
  void SetRadius(float value);
  [[nodiscard]] float height() const noexcept { return height_; }
  void SetHeight(float value);
  [[nodiscard]] int direction() const noexcept { return direction_; }
  void SetDirection(int axis);

  [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  [[nodiscard]] glm::vec3 LocalExtents(const glm::vec3& scale) const override;

 private:
  /// World radius and total height after scale.
  void Scaled(const glm::vec3& scale, float& radius, float& height) const;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};
