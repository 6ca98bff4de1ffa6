#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

void BoxCollider::SetSize(const glm::vec3& value) {
  size_ = value;
  ShapeChanged();
}

glm::vec3 BoxCollider::LocalExtents(const glm::vec3& scale) const { return glm::abs(size_ * scale) * 0.5f; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  glm::vec3 half = glm::max(LocalExtents(scale), glm::vec3(1e-4f));
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Bullet keeps its margin inside the box; a thin pin or wall needs a thinner one.
  box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}
