/*
 * Gives Bullet a capsule shape and the bounds code its half sizes, both from Scaled so that they
 * agree; the setters report changes through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

void CapsuleCollider::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // The axis indexes vectors below, so it must stay within 0 to 2.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

void CapsuleCollider::Scaled(const glm::vec3& scale, float& radius, float& height) const {
  glm::vec3 s = glm::abs(scale);
  float across = 0;
  for (int axis = 0; axis < 3; ++axis)
    if (axis != direction_) across = std::max(across, s[axis]);
  radius = std::max(std::abs(radius_) * across, 1e-4f);
  // Never shorter than its two caps: radius 0.5 and height 2 along y at scale (3, 1, 1) give
  // radius 1.5 and height 3, a sphere.
  height = std::max(std::abs(height_) * s[direction_], 2.0f * radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  float r, h;
  Scaled(scale, r, h);
  // Bullet wants the length between the cap centres, not the total height.
  float cylinder = h - 2.0f * r;
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

glm::vec3 CapsuleCollider::LocalExtents(const glm::vec3& scale) const {
  float r, h;
  Scaled(scale, r, h);
  glm::vec3 e(r);
  e[direction_] = h * 0.5f;
  return e;
}
