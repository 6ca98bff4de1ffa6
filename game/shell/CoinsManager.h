#pragma once
// CoinsManager: the small coin pick-up effect's mover; nothing in the game calls it.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

class CoinsManager : public Behaviour {
 public:
  float minAnimDuration = 0.5f;  ///< seconds
  float maxAnimDuration = 1.0f;  ///< seconds
  tween::Ease easeType = tween::Ease::OutQuad;
  float spread = 0;  ///< not used
  glm::vec3 targetPosition{0.0f};

  void Start() override;
  void Animate();
  void AddCoins(glm::vec3 position, int amount);
};
