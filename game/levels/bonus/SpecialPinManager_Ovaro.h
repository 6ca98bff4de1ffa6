#pragma once
// game/levels/bonus: the golden-pin bonus, the coin multiplier and the spin prize. Uses engine/,
// game/levels/pin, game/shell, game/ads and game/services.
//
// SpecialPinManager_Ovaro: the golden-pin bonus screen. Opening it freezes the level's bodies and
// announces a bonus of 20 coins; after half a second the claim pops in, and the claim plays the
// special-pin pile of coins, which pays the bonus and lets the level go on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

class SpecialPinManager_Ovaro : public Behaviour {
 public:
  static inline Ref<SpecialPinManager_Ovaro> Instance;

  Ref<GameObject> pinCoinEffect;
  Ref<GameObject> claimBtn;
  Ref<Text> btnCoinTxt;
  Ref<Text> pinCoinTxt;
  int minCoin = 0, maxCoin = 0;  ///< kept with the screen; the bonus is always 20
  int rewardCoin = 20;

  void Awake() override;
  void OnEnable() override;

  /// The claim button.
  void getCoins();
  void FreezeObjects();
  /// Lets physics move the frozen bodies again and the pins take the player.
  void UnFreezeObjects();
  Task showDelayClaimBtn();
  Task showDelayCloseScreen();

 private:
  /// The bodies frozen at the opening; only these are set free again.
  std::vector<Ref<Rigidbody>> frozen_;
};
