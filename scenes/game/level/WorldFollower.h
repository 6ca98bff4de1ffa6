#pragma once
// WorldFollower: keeps a screen-space UI element over a point of the world (the level's percentage
// label over its cup), whatever the camera frames.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class WorldFollower : public Behaviour {
 public:
  Ref<Transform> target;
  glm::vec3 offset{0.0f};  ///< world units from the target
  /// Canvas units the element's centre keeps from the edges of the screen's portrait column (0: it may
  /// leave the screen), so an element beside a board that fills the column's width stays whole.
  float edgeMargin = 0;

  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  void Follow();
};
