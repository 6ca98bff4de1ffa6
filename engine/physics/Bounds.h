#pragma once
// Bounds: an axis-aligned box in world space.
#include <glm/glm.hpp>

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  ///< half the size

  [[nodiscard]] glm::vec3 size() const { return extents * 2.0f; }
  [[nodiscard]] glm::vec3 min() const { return center - extents; }
  [[nodiscard]] glm::vec3 max() const { return center + extents; }
};
