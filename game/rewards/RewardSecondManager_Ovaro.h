#pragma once
// RewardSecondManager_Ovaro: the burst of bubbles that flies to the timer when a hard level restarts
// with added seconds. A pile like the coin piles that pays nothing: each bubble pops as it arrives.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RewardSecondManager_Ovaro : public Behaviour {
 public:
  Ref<GameObject> PilesCoinParent;
  /// Where the bubbles fly: the timer.
  Ref<GameObject> targetCoinPos;
  std::vector<glm::vec3> InitialPos;
  std::vector<glm::quat> InitialRotation;

  void OnEnable() override;

  void RewardPileOfCoin();
  /// The burst once more.
  void startAnim();
  void Reset();
  Task hideEffect();
};
