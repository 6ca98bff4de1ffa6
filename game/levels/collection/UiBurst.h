#pragma once
// UiBurst: a small burst of sparks on the interface, the puzzle screen's effect where a piece lands.
// The sparks are children of the burst's object, thrown out in a ring, fading as they go.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

class UiBurst : public Behaviour {
 public:
  int count = 12;
  float spread = 110.0f;   ///< canvas units a spark travels
  float size = 18.0f;      ///< canvas units
  float duration = 0.5f;   ///< seconds, game time
  glm::vec4 color{1.0f, 0.9f, 0.4f, 1.0f};

  void Play();
};
