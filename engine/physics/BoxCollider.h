#pragma once
// BoxCollider: a box of `size` around `center` in the object's local axes; scaled per axis.
#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
 public:
  [[nodiscard]] glm::vec3 size() const noexcept { return size_; }
  void SetSize(const glm::vec3& value);

  [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  [[nodiscard]] glm::vec3 LocalExtents(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};
