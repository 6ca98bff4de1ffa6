#pragma once
// CoinMultiplier_Ovaro: the sweeping multiplier bar of the win and special pin screens.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class CoinMultiplier_Ovaro : public Behaviour {
 public:
  CoinMultiplier_Ovaro() = default;
  /// The claim behind a rewarded ad; the reward dispatch switches it off once the ad has paid.
  Ref<Button> rewardBtn;
};
