#pragma once
// SpecialPinManager_Ovaro: the golden-pin bonus screen. Freezes the level while it is open; its pile of
// coins pays the bonus and lets the level go on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SpecialPinManager_Ovaro : public Behaviour {
 public:
  static inline Ref<SpecialPinManager_Ovaro> Instance;

  /// The bonus in coins, 20 at each opening.
  int rewardCoin = 20;

  void Awake() override;
  /// Lets physics move the level's bodies again and the pins take the player.
  void UnFreezeObjects();
};
