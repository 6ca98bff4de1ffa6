#pragma once
// CoinMultiplier_Ovaro: the sweeping multiplier bar of the win and special pin screens.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CoinMultiplier_Ovaro : public Behaviour {
 public:
  CoinMultiplier_Ovaro() = default;
};
