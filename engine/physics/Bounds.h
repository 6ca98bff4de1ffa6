#pragma once
// Bounds: an axis-aligned box in world space.
#include <glm/glm.hpp>

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  ///< half the size

  [[nodiscard]] glm::vec3 size() const { return extents * 2.0f; }
  [[nodiscard]] glm::vec3 min() const { return center - extents; }
  [[nodiscard]] glm::vec3 max() const { return center + extents; }
  [[nodiscard]] bool Contains(const glm::vec3& p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  [[nodiscard]] bool Intersects(const Bounds& o) const {
    glm::vec3 d = glm::abs(o.center - center);
    glm::vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
};
