#pragma once
// Canvas: the root of a screen-space UI tree. Each frame it puts its root rect over the whole screen:
// positioned at the screen centre, scaled by scaleFactor, so everything under it lives in screen pixels
// (origin bottom-left). The scale factor is min(screenW / 720, screenH / 1280): the 720 x 1280 portrait
// reference area always fits, and the canvas grows past it along the longer side.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class RectTransform;

class Canvas final : public Behaviour {
 public:
  glm::vec2 referenceResolution{720.0f, 1280.0f};
  /// Higher draws on top of lower; equal orders draw in hierarchy order.
  int sortingOrder = 0;

  /// Screen pixels per canvas unit.
  [[nodiscard]] float scaleFactor() const;
  /// A canvas under another canvas is only part of that one's tree.
  [[nodiscard]] bool isRootCanvas() const;
  /// Places the root rect over the screen (done before every draw and hit test); root canvases only.
  void UpdateRect();
  [[nodiscard]] RectTransform* rectTransform() const;
  /// Updates every canvas rect and runs every layout group now.
  static void ForceUpdateCanvases();
};
