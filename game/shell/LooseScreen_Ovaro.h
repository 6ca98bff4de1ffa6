#pragma once
// LooseScreen_Ovaro: the screen that ends a lost level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class LooseScreen_Ovaro : public Behaviour {
 public:
  LooseScreen_Ovaro() = default;
};
