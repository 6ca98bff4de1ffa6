/*
 * Builds the Bullet sphere and its extents from one scaled radius, so both follow the same scale
 * rule.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

void SphereCollider::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

namespace {
float ScaledRadius(float radius, const glm::vec3& scale) {
  // Signs are dropped, so mirrored scales work: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  // The floor keeps the radius above zero when radius or scale is 0.
  return std::make_unique<btSphereShape>(std::max(ScaledRadius(radius_, scale), 1e-4f));
}

glm::vec3 SphereCollider::LocalExtents(const glm::vec3& scale) const { return glm::vec3(ScaledRadius(radius_, scale)); }
