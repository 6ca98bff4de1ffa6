#pragma once
// RewardManager_Ovaro: a pile of coins that pops up, flies to the coin counter and pays its reward into
// the balance coin by coin. Each presenter in the scene pays one kind of reward, chosen by its flag.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RewardManager_Ovaro : public Behaviour {
 public:
  Ref<GameObject> PilesCoinParent;
  bool isLevelCoin = false;
  bool isPuzzleCoin = false;
  bool isSurpriseCoin = false;
  bool isGiftCoin = false;
  bool isDailyRewad = false;
  bool isSpecialPin = false;
  Ref<GameObject> targetCoinPos;
  std::vector<glm::vec3> InitialPos;
  std::vector<glm::quat> InitialRotation;
  bool isRewardAdCoin = false;

  void Awake() override;
  void OnEnable() override;

  /// The level reward: levelCoins, or the facade's coinReward after a multiplier ad.
  void RewardPileOfCoin(int noCoin);
  void Reset();
  Task hideEffect();

 private:
  /// One pile: every coin adds amount() / n, and the last one the remainder.
  void RunPile(std::function<int()> amount);
};
