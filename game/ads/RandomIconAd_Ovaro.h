#pragma once
// RandomIconAd_Ovaro: the surprise-coins icon on the game screen. Its rewarded ad draws an even amount
// of coins that the surprise pile pays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RewardManager_Ovaro;

class RandomIconAd_Ovaro : public Behaviour {
 public:
  static inline Ref<RandomIconAd_Ovaro> Instance;

  /// The presenter whose surprise pile pays the amount.
  Ref<RewardManager_Ovaro> rewadPileHolder;
  /// The amount of the current surprise, in coins.
  int coinRewards = 50;

  void Awake() override;
};
