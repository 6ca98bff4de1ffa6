#pragma once
// Graphic: something a canvas draws (Image, Text). Drawn only while enabled on an active object under a
// Canvas; hit by the pointer only when raycastTarget is set.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class RectTransform;

class Graphic : public Behaviour {
 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  ///< RGBA 0..1
  bool raycastTarget = true;
  /// State tint a Selectable puts on its target graphic (pressed, disabled); multiplies color.
  glm::vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};

  [[nodiscard]] RectTransform* rectTransform() const;
  /// Convenience: color.a.
  void SetAlpha(float a) { color.a = a; }
};
