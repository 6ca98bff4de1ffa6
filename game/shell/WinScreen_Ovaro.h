#pragma once
// WinScreen_Ovaro: the screen that ends a won level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WinScreen_Ovaro : public Behaviour {
 public:
  WinScreen_Ovaro() = default;
};
