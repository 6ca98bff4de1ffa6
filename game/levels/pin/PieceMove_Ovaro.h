#pragma once
// PieceMove_Ovaro: flies one object (a collected coin) from a given point to a fixed target.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class PieceMove_Ovaro : public Behaviour {
 public:
  Ref<GameObject> animatedCoinPrefab;
  Ref<Transform> target;
  float minAnimDuration = 0.5f, maxAnimDuration = 1.0f;  ///< seconds
  tween::Ease easeType = tween::Ease::OutQuad;
  float spread = 0;
  glm::vec3 targetPosition{0.0f};

  void Awake() override;
  void AddCoins(glm::vec3 collectedCoinPosition, int amount);
  void Animate(glm::vec3 collectedCoinPosition, int amount);
};
